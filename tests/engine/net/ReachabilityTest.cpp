/*
 * Checks how a list of network interfaces is reduced to one link kind, how a simulated kind
 * replaces the real one, and how facts about each interface are read from a folder tree. Classify
 * takes plain Interface values, so the small builders below are enough to test the mapping without
 * a network. The device folder test writes its own tree, lets ReadDeviceFolders fill in the
 * interfaces and hands some of them to Classify. The override and host scan tests read the machine
 * they run on.
 */
#include "engine/net/Reachability.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/TempFolder.h"

namespace engine {
namespace {

using Interface = Reachability::Interface;

// Up and with a routable address, so neither of those can be the reason why it does not count as a
// link.
Interface Loopback() { return {.name = "lo", .up = true, .loopback = true, .routableAddress = true, .hardwareType = 772}; }
Interface Wifi(bool up = true) { return {.name = "wlan0", .up = up, .routableAddress = true, .wireless = true, .hardwareType = 1}; }
Interface Ethernet() { return {.name = "eth0", .up = true, .routableAddress = true, .hardwareType = 1}; }
Interface Modem() { return {.name = "wwan0", .up = true, .routableAddress = true, .mobileBroadband = true, .hardwareType = 1}; }
// Neither wireless nor mobileBroadband is set; apart from its name only the hardware type differs
// from Ethernet, and it must still count as carrier data.
Interface PointToPoint() { return {.name = "ppp0", .up = true, .routableAddress = true, .hardwareType = 512}; }

TEST(Reachability, InterfacesMapToTheLinkKind) {
    Interface linkLocalOnly = Ethernet();
    linkLocalOnly.routableAddress = false;
    struct Case {
        const char* what;
        std::vector<Interface> interfaces;
        NetworkReachability expected;
    };
    // An interface counts only if it is up, is not the loopback and has a routable address. Among
    // those that count, a local link wins over a carrier link: modem and wifi give LocalArea, but
    // with the wifi down the modem decides and gives CarrierData.
    const Case cases[] = {
        {"nothing", {}, NetworkReachability::NotReachable},
        {"loopback only", {Loopback()}, NetworkReachability::NotReachable},
        {"wifi down", {Loopback(), Wifi(false)}, NetworkReachability::NotReachable},
        {"link-local address only", {linkLocalOnly}, NetworkReachability::NotReachable},
        {"wifi", {Loopback(), Wifi()}, NetworkReachability::LocalArea},
        {"wired", {Ethernet()}, NetworkReachability::LocalArea},
        {"modem", {Modem()}, NetworkReachability::CarrierData},
        {"point to point", {PointToPoint()}, NetworkReachability::CarrierData},
        {"modem and wifi", {Modem(), Wifi()}, NetworkReachability::LocalArea},
        {"modem and wifi down", {Modem(), Wifi(false)}, NetworkReachability::CarrierData},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Reachability::Classify(c.interfaces), c.expected) << c.what;
    }
}

TEST(Reachability, OverrideSimulatesALinkUntilCleared) {
    // Taken before the first override, to compare with after clearing; the host's links must not
    // change in between.
    const NetworkReachability host = Reachability::Classify(Reachability::HostInterfaces());
    for (NetworkReachability simulated : {NetworkReachability::CarrierData, NetworkReachability::LocalArea,
                                          NetworkReachability::NotReachable}) {
        Reachability::SetOverride(simulated);
        EXPECT_EQ(Reachability::Current(), simulated);
    }
    // The override is set through a static call, so clearing it also keeps the simulated link out
    // of later tests.
    Reachability::SetOverride(std::nullopt);
    EXPECT_EQ(Reachability::Current(), host);
}

// The device facts come from a folder laid out as the kernel lays out /sys/class/net.
TEST(Reachability, DeviceFoldersGiveEachInterfaceItsKind) {
    const testing_support::TempFolder net("net");
    const auto device = [&](const std::string& name, const std::string& type, const std::string& uevent) {
        std::filesystem::create_directories(net / name);
        // The stream is a temporary that closes at the end of the statement, so the file is
        // complete before ReadDeviceFolders opens it.
        std::ofstream(net / name / "type") << type << "\n";
        std::ofstream(net / name / "uevent") << uevent;
    };
    device("lo", "772", "INTERFACE=lo\nIFINDEX=1\n");
    device("eth0", "1", "INTERFACE=eth0\n");
    device("wlan0", "1", "DEVTYPE=wlan\nINTERFACE=wlan0\n");
    std::filesystem::create_directories(net / "wlan0" / "phy80211");
    device("wwan0", "1", "DEVTYPE=wwan\nINTERFACE=wwan0\n");
    device("ppp0", "512", "");
    // A type that does not parse must give hardware type 0 rather than fail the scan.
    device("odd0", "not a number", "");

    std::vector<Interface> found;
    // gone0 has no folder at all, and its facts must stay at 0 and false.
    for (const char* name : {"lo", "eth0", "wlan0", "wwan0", "ppp0", "odd0", "gone0"}) {
        found.push_back({.name = name, .up = true, .loopback = std::string(name) == "lo", .routableAddress = true});
    }
    Reachability::ReadDeviceFolders(found, net.path());
    struct Expected {
        int hardwareType;
        bool wireless;
        bool mobileBroadband;
    };
    // One row per name, in the order of the loop above; the last two are odd0 and gone0.
    const Expected expected[] = {{772, false, false}, {1, false, false}, {1, true, false}, {1, false, true},
                                 {512, false, false}, {0, false, false}, {0, false, false}};
    for (std::size_t i = 0; i < found.size(); ++i) {
        EXPECT_EQ(found[i].hardwareType, expected[i].hardwareType) << found[i].name;
        EXPECT_EQ(found[i].wireless, expected[i].wireless) << found[i].name;
        EXPECT_EQ(found[i].mobileBroadband, expected[i].mobileBroadband) << found[i].name;
    }
    // By index these are lo, wwan0 and ppp0, then lo, wwan0 and wlan0, where the wireless link
    // wins.
    EXPECT_EQ(Reachability::Classify({found[0], found[3], found[4]}), NetworkReachability::CarrierData);
    EXPECT_EQ(Reachability::Classify({found[0], found[3], found[2]}), NetworkReachability::LocalArea);
}

TEST(Reachability, HostScanSeesTheLoopbackAsLoopback) {
    if (!std::filesystem::exists("/sys/class/net/lo")) {
        GTEST_SKIP() << "this host has no /sys/class/net";
    }
    // Without this flag the test would pass on an empty list, since the loop would check nothing.
    bool sawLoopback = false;
    for (const Interface& i : Reachability::HostInterfaces()) {
        if (i.name == "lo") {
            sawLoopback = true;
            EXPECT_TRUE(i.loopback);
        }
    }
    EXPECT_TRUE(sawLoopback);
}

}  // namespace
}  // namespace engine
