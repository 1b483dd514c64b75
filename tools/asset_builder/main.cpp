// The asset builder's command line.
#include "AssetBuild.h"

#include <cstdlib>
#include <iostream>

int main(int argc, char* argv[]) {
    using namespace assetbuilder;
    if (argc != 4) {
        std::cerr << "usage: asset_builder SOURCES TYPEFACES OUTPUT\n";
        return EXIT_FAILURE;
    }
    try {
        // The tool's fingerprint covers the bytes of the running executable, which Linux exposes
        // at /proc/self/exe, so a rebuilt tool hands buildAssets a different value even when all
        // three paths stay the same.
        const auto written = buildAssets({.sources = argv[1],
                                          .typefaces = argv[2],
                                          .output = argv[3],
                                          .tool = Fingerprint().add(readFile("/proc/self/exe"))});
        // An empty result is a success that prints nothing.
        if (!written.empty())
            std::cout << "asset_builder: wrote " << written.size() << " files\n";
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << "asset_builder: error: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
