#include "world/MobBuilders.h"

namespace {

const MobBuilders::Builder* Find(const auto& map, std::string_view name) {
    const auto it = map.find(name);
    return it == map.end() ? nullptr : &it->second;
}

}  // namespace

MobBuilders::Map& MobBuilders::Classes() {
    static Map map;
    return map;
}

MobBuilders::Map& MobBuilders::Behaviours() {
    static Map map;
    return map;
}

void MobBuilders::RegisterClass(std::string charClass, Builder builder) {
    Classes().insert_or_assign(std::move(charClass), std::move(builder));
}

void MobBuilders::RegisterBehaviour(std::string behaviour, Builder builder) {
    Behaviours().insert_or_assign(std::move(behaviour), std::move(builder));
}

const MobBuilders::Builder* MobBuilders::FindClass(std::string_view charClass) { return Find(Classes(), charClass); }

const MobBuilders::Builder* MobBuilders::FindBehaviour(std::string_view behaviour) {
    return Find(Behaviours(), behaviour);
}

void MobBuilders::Clear() {
    Classes().clear();
    Behaviours().clear();
}
