#pragma once
// What a creature or prop description says about its look and timing:
//
//   set look head=orc torso=vest weapon=cleaver  named choices of its body plan (and of the
//                                                 motion of a clip: atk_1=barrage)
//   set size height=1.9 belly=0.2                 proportions in rig units
//   skin default skin=green fur=f4f1e8            part colours: a palette name or rrggbb
//   skin 21009 skin=red ...                       another skin: its colours over the default's
//   set hit atk=0.23 atk_1=0.15                   when an attack clip lands, in seconds
//   set clip atk=0.6 radio=5.5                    a clip's length, in seconds

#include <map>
#include <string>
#include <vector>

namespace rigs {

struct Description;

class Look {
public:
    // false with `error` naming the description and what it cannot use
    bool Read(const Description& description, std::string& error);
    // reads one line of the forms above (without "set"); false with `error` set
    bool ReadLine(const std::string& line, std::string& error);

    const std::string& collection() const { return collection_; }
    std::string Word(const std::string& key, const std::string& fallback = "") const;
    float Size(const std::string& key, float fallback) const;
    // "#rrggbb" of a part in a skin (falling back to the default skin, then to `fallback`)
    std::string Colour(const std::string& skin, const std::string& part, const std::string& fallback) const;
    float Hit(const std::string& clip, float fallback) const;
    float Length(const std::string& clip, float fallback) const;
    // every skin named, "default" first
    std::vector<std::string> Skins() const;

private:
    std::string collection_;
    std::map<std::string, std::string> words_;
    std::map<std::string, float> sizes_;
    std::map<std::string, std::map<std::string, std::string>> colours_;
    std::vector<std::string> skinOrder_ = {"default"};
    std::map<std::string, float> hits_;
    std::map<std::string, float> lengths_;
};

}  // namespace rigs
