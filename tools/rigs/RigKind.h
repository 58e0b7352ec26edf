#pragma once
// The kinds of rig the tool can build. A description names its kind (`rig <name> <kind>`);
// each kind's builder registers itself under that name from its own source file, so a new
// kind is a new file and nothing else changes:
//
//     namespace { bool BuildBoar(const rigs::Description&, rigs::RigOutput&, std::string&); }
//     RIGS_KIND("boar", BuildBoar);

#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace rigs {

// part name -> "rrggbb" or "Empty"
using PartColours = std::map<std::string, std::string>;

// One content/rigs description, read generically: the kind gives the words their meaning.
//   rig <name> <kind>
//   collection <sprite collection>
//   skin <name> <part>=<value> ...
//   image <name> <part>=<value> ...   (a picture the kind draws for the collection, not a region)
//   set <key> <value>
struct Description {
    std::string source;  // the file, for messages
    std::string rig;
    std::string kind;
    std::string collection;
    std::vector<std::string> skinOrder;  // as listed
    std::map<std::string, PartColours> skins;
    std::vector<std::string> imageOrder;  // as listed
    std::map<std::string, PartColours> images;
    std::map<std::string, std::string> settings;

    // the part's value in a skin, else in the "default" skin, else `fallback`
    std::string Part(const std::string& skin, const std::string& part, const std::string& fallback = "Empty") const;
    // a `set` value: a number, or one of the words a kind knows (the first is the default;
    // false with `error` set for any other word)
    float Number(const std::string& key, float fallback) const;
    bool Choice(const std::string& key, const std::vector<std::string>& words, std::string& out, std::string& error) const;
};

struct RigOutput {
    nlohmann::json rig;                         // the skeleton file
    std::map<std::string, std::string> images;  // image name -> SVG text, all of `collection`
};

// false with `error` set when the description cannot make a rig of this kind
using KindBuilder = bool (*)(const Description&, RigOutput&, std::string& error);

// Returns true so that it can initialise a static; a second builder of one kind asserts.
bool RegisterKind(const std::string& kind, KindBuilder builder);
KindBuilder FindKind(const std::string& kind);
std::vector<std::string> KindNames();

}  // namespace rigs

#define RIGS_KIND_JOIN2(a, b) a##b
#define RIGS_KIND_JOIN(a, b) RIGS_KIND_JOIN2(a, b)
#define RIGS_KIND(name, builder) \
    static const bool RIGS_KIND_JOIN(rigs_kind_registered_, __LINE__) = ::rigs::RegisterKind(name, builder)
