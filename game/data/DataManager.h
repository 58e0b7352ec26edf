#pragma once
// The registry of every data table. When it is created it builds all 48 tables in a
// fixed order (each loads its file right after it is constructed) and only then registers
// them, so no table is visible before the whole set is built; it then hands out any
// table by its class through Find<T>. The bootstrap scene clears and recreates it on every
// start, so each restart through "Load" builds new table objects.

#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "core/DontDestroy.h"
#include "data/IDataParser.h"

class DataManager final : public DontDestroy<DataManager> {
public:
    // The table registered under the class T, or null when there is no registry or no
    // such table. Creates the registry (and with it every table) when none exists.
    template <typename T>
    static T* Find() {
        DataManager* inst = Inst();
        if (inst == nullptr || inst->datas.empty()) {
            return nullptr;
        }
        const auto it = inst->datas.find(std::type_index(typeid(T)));
        return it == inst->datas.end() ? nullptr : static_cast<T*>(it->second.get());
    }

    // Builds every table and registers them.
    void Load();
    // Registers the given tables in place of the current ones; tests build small sets.
    void Load(std::vector<std::unique_ptr<IDataParser>> tables);
    // Rises by one each time a set of tables is registered, so a cache built from table
    // rows can tell that those rows are gone (a restart through "Load" builds new tables).
    static unsigned Generation() { return generation; }
    // Constructs and loads the 48 tables, in the registry's order.
    static std::vector<std::unique_ptr<IDataParser>> CreateTables();

    // The registry, made from its template "Prefab/DataManager" when there is none (which
    // builds every table); the template is registered on first need. Clear() destroys the
    // registry and its tables at once, and the next Inst() builds new ones.
    static DataManager* Inst();
    static void RegisterTemplate();

protected:
    void OnAwake() override;
    void OnDestroy() override;

private:
    static inline unsigned generation = 0;
    std::unordered_map<std::type_index, std::unique_ptr<IDataParser>> datas;
};
