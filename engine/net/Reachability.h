#pragma once
// Which kind of link, if any, the host could reach the network through right now.
//
// The host check reads the interfaces (getifaddrs) and their sysfs entries on every call;
// it answers what the links are, not whether a particular server answers. Mapping:
// - an interface counts when it is up and running, is not the loopback, and holds an
//   address that is not link-local (IPv4 outside 169.254/16, IPv6 outside fe80::/10);
// - LocalArea: a counted wireless interface (sysfs wireless/ or phy80211/), or a counted
//   wired Ethernet one (hardware type 1) that is not a mobile-broadband modem;
// - CarrierData: any other counted interface (mobile broadband "wwan", point-to-point
//   links, tunnels);
// - NotReachable: no interface counts.
// LocalArea wins over CarrierData when both are present, as a phone prefers its wifi.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine {

enum class NetworkReachability { NotReachable, CarrierData, LocalArea };

class Reachability {
public:
    struct Interface {
        std::string name;
        bool up = false;       // administratively up and running (carrier present)
        bool loopback = false;
        bool routableAddress = false;
        bool wireless = false;
        bool mobileBroadband = false;
        int hardwareType = 0;  // the kernel's ARPHRD number; 1 is Ethernet
    };

    // The override when one is set, else the host's state.
    static NetworkReachability Current();
    // Tests and tools simulate a link; nullopt returns to the host check.
    static void SetOverride(std::optional<NetworkReachability> state);

    static NetworkReachability Classify(const std::vector<Interface>& interfaces);
    static std::vector<Interface> HostInterfaces();
    // Fills in the device facts (wireless, mobile broadband, hardware type) of each
    // interface from its folder under `netClassFolder` (the host's is /sys/class/net); an
    // interface without a folder keeps false and 0.
    static void ReadDeviceFolders(std::vector<Interface>& interfaces, const std::filesystem::path& netClassFolder);
};

}  // namespace engine
