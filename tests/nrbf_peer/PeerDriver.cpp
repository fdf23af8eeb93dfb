// Our side of the exchange with Peer.cs: `write DIR` writes the fixture,
// `check DIR` reads the peer's files, compares them with the fixture and
// checks that writing them again gives the very same bytes.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "PeerFixture.h"
#include "nrbf/Reader.h"
#include "nrbf/Writer.h"

namespace {

bool Same(const nrbf::ClassRecord& a, const nrbf::ClassRecord& b, std::string& problem) {
    if (a.mClassName != b.mClassName || a.mLibraryName != b.mLibraryName ||
        a.mMembers.size() != b.mMembers.size()) {
        problem = "class, library or member count differs";
        return false;
    }
    for (size_t i = 0; i < a.mMembers.size(); ++i) {
        const nrbf::Member& x = a.mMembers[i];
        const nrbf::Member& y = b.mMembers[i];
        if (x.mName != y.mName || x.mType != y.mType || x.mValue != y.mValue) {
            problem = "member " + x.mName + " differs";
            return false;
        }
    }
    return true;
}

int Check(const std::string& dir) {
    int failures = 0;
    for (const PeerFile& file : PeerFixture()) {
        const std::string path = dir + "/" + file.mName;
        std::ifstream in(path, std::ios::binary);
        const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                         std::istreambuf_iterator<char>());
        const nrbf::ReadResult result = nrbf::Reader::Read(bytes);
        std::string problem;
        if (!result.mRecord) {
            problem = result.mError;
        } else if (Same(file.mRecord, *result.mRecord, problem) &&
                   nrbf::Writer::Write(*result.mRecord) != bytes) {
            problem = "written again, the bytes differ";
        }
        if (!problem.empty()) {
            std::cerr << path << ": " << problem << "\n";
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}

int Write(const std::string& dir) {
    std::error_code error;
    std::filesystem::create_directories(dir, error);
    for (const PeerFile& file : PeerFixture()) {
        const std::vector<uint8_t> bytes = nrbf::Writer::Write(file.mRecord);
        std::ofstream out(dir + "/" + file.mName, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
        if (!out) {
            std::cerr << "cannot write " << dir << "/" << file.mName << "\n";
            return 1;
        }
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string mode = argc == 3 ? argv[1] : "";
    if (mode == "write") {
        return Write(argv[2]);
    }
    if (mode == "check") {
        return Check(argv[2]);
    }
    std::cerr << "usage: nrbf_peer_driver write|check DIR\n";
    return 2;
}
