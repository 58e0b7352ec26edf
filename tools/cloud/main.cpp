// onair-cloud --port N --data FILE [--host ADDRESS] [--max-body BYTES]
// Serves the cloud save, sign-in, server functions and analytics of the game over HTTP,
// keeping everything in the SQLite database FILE. It listens on 127.0.0.1 unless --host
// says otherwise (0.0.0.0 to share it on the local network).

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/services/CloudFunctions.h"
#include "engine/services/CloudServer.h"
#include "engine/services/CloudStore.h"

namespace {

// A signal handler receives nothing but the signal number, so the server is reached through this
// global. It is null except while main is serving.
engine::CloudServer* g_server = nullptr;

void OnSignal(int) {
    // The test covers a signal that comes after Serve has returned and main has cleared the
    // pointer.
    if (g_server) g_server->Stop();
}

constexpr const char* kUsage =
    "usage: onair-cloud --port N --data FILE [--host ADDRESS] [--max-body BYTES]\n"
    "  --port N          the port to listen on (0: any free one)\n"
    "  --data FILE       the SQLite database of every user's data (made when missing)\n"
    "  --host ADDRESS    the address to listen on (default 127.0.0.1; 0.0.0.0 for the network)\n"
    "  --max-body BYTES  the largest request body accepted (default 1048576)\n"
    "  --help            this text\n";

int Usage() {
    std::fputs(kUsage, stderr);
    return 2;
}

// Takes the text only if the whole of it is a number in range: "80x" stops at the x and fails, and
// so does an empty text. A number too big for long comes back as the largest long, which is above
// the limits used here. `out` changes on success only.
bool ReadNumber(const char* text, long minimum, long maximum, long& out) {
    char* end = nullptr;
    long value = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || value < minimum || value > maximum) return false;
    out = value;
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    // -1 stands for "not given", because 0 is a valid request for any free port.
    long port = -1;
    long maxBody = 1 << 20;
    std::string data;
    std::string host = "127.0.0.1";
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        // A flag that ends the command line has no value, matches none of the branches below and
        // ends in the usage text.
        bool hasValue = i + 1 < argc;
        if (arg == "--help" || arg == "-h") {
            std::fputs(kUsage, stdout);
            return 0;
        }
        if (arg == "--port" && hasValue) {
            if (!ReadNumber(argv[++i], 0, 65535, port)) return Usage();
        } else if (arg == "--data" && hasValue) {
            data = argv[++i];
        } else if (arg == "--host" && hasValue) {
            host = argv[++i];
        } else if (arg == "--max-body" && hasValue) {
            // At most 64 MiB.
            if (!ReadNumber(argv[++i], 1, 64L << 20, maxBody)) return Usage();
        } else {
            return Usage();
        }
    }
    if (port < 0 || data.empty()) return Usage();

    std::string error;
    // Declared before the server, so it is destroyed after it.
    std::unique_ptr<engine::CloudStore> store = engine::CloudStore::Open(data, &error);
    if (!store) {
        std::fprintf(stderr, "onair-cloud: cannot open %s: %s\n", data.c_str(), error.c_str());
        return 1;
    }
    engine::CloudFunctions functions = engine::CloudFunctions::Standard();
    engine::CloudServer::Options options;
    options.maxBodyBytes = static_cast<std::size_t>(maxBody);
    engine::CloudServer server(*store, std::move(functions), options);
    // Returns the port really in use, which differs from the request when that was 0; the message
    // below prints this one.
    int bound = server.Bind(host, static_cast<int>(port));
    if (bound < 0) {
        std::fprintf(stderr, "onair-cloud: cannot listen on %s:%ld: %s\n", host.c_str(), port, server.BindError().c_str());
        return 1;
    }
    // Set before the handlers are installed, so a signal finds the server from the start.
    g_server = &server;
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    std::printf("onair-cloud: serving on http://%s:%d (data: %s)\n", host.c_str(), bound, data.c_str());
    // Output to a pipe is buffered; without the flush, a program waiting for this line would not
    // see the port while the server runs.
    std::fflush(stdout);
    server.Serve();
    // Cleared before `server` goes out of scope, so a late signal doesn't reach a destroyed
    // object.
    g_server = nullptr;
    std::puts("onair-cloud: stopped");
    return 0;
}
