/*
 * Works out the host's kind of link from its network interfaces. HostInterfaces lists them through
 * getifaddrs and adds device facts from sysfs; Classify reduces such a list to one answer without
 * touching the host, so it also works on made-up lists. Current runs this chain afresh on each
 * call unless an override is set.
 */
#include "engine/net/Reachability.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

#include <filesystem>
#include <fstream>
#include <map>

namespace engine {

namespace {

std::optional<NetworkReachability>& Override() {
    static std::optional<NetworkReachability> state;
    return state;
}

bool IsRoutable(const sockaddr* address) {
    // getifaddrs may list an interface without an address.
    if (address == nullptr) return false;
    if (address->sa_family == AF_INET) {
        const uint32_t ip = ntohl(reinterpret_cast<const sockaddr_in*>(address)->sin_addr.s_addr);
        const bool linkLocal = (ip & 0xFFFF0000u) == 0xA9FE0000u;
        const bool loopback = (ip & 0xFF000000u) == 0x7F000000u;
        return !linkLocal && !loopback && ip != 0;
    }
    if (address->sa_family == AF_INET6) {
        const in6_addr& ip = reinterpret_cast<const sockaddr_in6*>(address)->sin6_addr;
        // The prefix is 10 bits long: all of the first byte and the top two bits of the second, so
        // fe80 to febf match.
        const bool linkLocal = ip.s6_addr[0] == 0xFE && (ip.s6_addr[1] & 0xC0) == 0x80;
        return !linkLocal && !IN6_IS_ADDR_LOOPBACK(&ip) && !IN6_IS_ADDR_UNSPECIFIED(&ip);
    }
    // Other families, such as the link-layer entries Linux lists, do not make an interface
    // routable.
    return false;
}

int ReadHardwareType(const std::filesystem::path& folder) {
    std::ifstream in(folder / "type");
    int type = 0;
    // A missing or unreadable file gives 0, which Classify does not take for Ethernet.
    return (in >> type) ? type : 0;
}

bool IsMobileBroadband(const std::filesystem::path& folder) {
    std::ifstream in(folder / "uevent");
    std::string line;
    while (std::getline(in, line)) {
        if (line == "DEVTYPE=wwan") return true;
    }
    return false;
}

}  // namespace

NetworkReachability Reachability::Current() {
    if (Override()) return *Override();
    return Classify(HostInterfaces());
}

void Reachability::SetOverride(std::optional<NetworkReachability> state) { Override() = state; }

NetworkReachability Reachability::Classify(const std::vector<Interface>& interfaces) {
    NetworkReachability best = NetworkReachability::NotReachable;
    for (const Interface& i : interfaces) {
        if (!i.up || i.loopback || !i.routableAddress) continue;
        // The hardware type alone does not settle it, since a modem can present itself as
        // Ethernet.
        const bool localArea = i.wireless || (i.hardwareType == 1 && !i.mobileBroadband);
        if (localArea) return NetworkReachability::LocalArea;
        // Keep looking, as a later interface may still be LocalArea.
        best = NetworkReachability::CarrierData;
    }
    return best;
}

std::vector<Reachability::Interface> Reachability::HostInterfaces() {
    std::vector<Interface> result;
    ifaddrs* list = nullptr;
    // On failure the list is empty, which Classify turns into NotReachable.
    if (getifaddrs(&list) != 0) return result;

    // getifaddrs gives one entry per address; merge them per interface, in first-seen order.
    std::map<std::string, size_t> index;
    for (const ifaddrs* entry = list; entry != nullptr; entry = entry->ifa_next) {
        if (entry->ifa_name == nullptr) continue;
        // For a known name emplace changes nothing and returns the existing entry. The map holds
        // positions rather than pointers because push_back can move the elements.
        auto [it, added] = index.emplace(entry->ifa_name, result.size());
        if (added) {
            Interface i;
            i.name = entry->ifa_name;
            result.push_back(std::move(i));
        }
        Interface& i = result[it->second];
        const unsigned flags = entry->ifa_flags;
        // Facts are combined with "or" over all entries, so an interface with one link-local and
        // one global address counts as routable.
        i.up = i.up || ((flags & IFF_UP) != 0 && (flags & IFF_RUNNING) != 0);
        i.loopback = i.loopback || (flags & IFF_LOOPBACK) != 0;
        i.routableAddress = i.routableAddress || IsRoutable(entry->ifa_addr);
    }
    freeifaddrs(list);
    ReadDeviceFolders(result, "/sys/class/net");
    return result;
}

void Reachability::ReadDeviceFolders(std::vector<Interface>& interfaces, const std::filesystem::path& netClassFolder) {
    for (Interface& i : interfaces) {
        const std::filesystem::path folder = netClassFolder / i.name;
        std::error_code ec;
        // The error_code overloads turn a failed lookup into false instead of an exception.
        i.wireless = std::filesystem::exists(folder / "wireless", ec) || std::filesystem::exists(folder / "phy80211", ec);
        i.mobileBroadband = IsMobileBroadband(folder);
        i.hardwareType = ReadHardwareType(folder);
    }
}

}  // namespace engine
