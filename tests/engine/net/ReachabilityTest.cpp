#include "engine/net/Reachability.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

using Interface = Reachability::Interface;

Interface Loopback() { return {.name = "lo", .up = true, .loopback = true, .routableAddress = true, .hardwareType = 772}; }
Interface Wifi(bool up = true) { return {.name = "wlan0", .up = up, .routableAddress = true, .wireless = true, .hardwareType = 1}; }
Interface Ethernet() { return {.name = "eth0", .up = true, .routableAddress = true, .hardwareType = 1}; }
Interface Modem() { return {.name = "wwan0", .up = true, .routableAddress = true, .mobileBroadband = true, .hardwareType = 1}; }
Interface PointToPoint() { return {.name = "ppp0", .up = true, .routableAddress = true, .hardwareType = 512}; }

TEST(Reachability, InterfacesMapToTheLinkKind) {
    Interface linkLocalOnly = Ethernet();
    linkLocalOnly.routableAddress = false;
    struct Case {
        const char* what;
        std::vector<Interface> interfaces;
        NetworkReachability expected;
    };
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
    const NetworkReachability host = Reachability::Classify(Reachability::HostInterfaces());
    for (NetworkReachability simulated : {NetworkReachability::CarrierData, NetworkReachability::LocalArea,
                                          NetworkReachability::NotReachable}) {
        Reachability::SetOverride(simulated);
        EXPECT_EQ(Reachability::Current(), simulated);
    }
    Reachability::SetOverride(std::nullopt);
    EXPECT_EQ(Reachability::Current(), host);
}

TEST(Reachability, HostScanSeesTheLoopbackAsLoopback) {
    bool sawLoopback = false;
    for (const Interface& i : Reachability::HostInterfaces()) {
        if (i.name == "lo") {
            sawLoopback = true;
            EXPECT_TRUE(i.loopback);
            EXPECT_EQ(i.hardwareType, 772);
        }
    }
    EXPECT_TRUE(sawLoopback);
}

}  // namespace
}  // namespace engine
