// Our side of the exchange with Peer.cs: `write DIR` writes the fixture
// through the game's save records, `check DIR` reads the peer's files,
// compares them with the fixture and checks that the game's records write
// them again as the very same bytes. `shapes DIR` reads every file shape the
// peer wrote there into the game's records and compares the values with
// what the real BinaryFormatter read from the same file, one row per shape.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "PeerFixture.h"
#include "game/save/BoxSaveData.h"
#include "game/save/PlayerSaveData.h"
#include "game/save/SystemSaveData.h"
#include "nrbf/Reader.h"
#include "nrbf/Writer.h"

namespace {

// A successful run shows what the game's record keeps of a file, since only the decoded record
// reaches Encode. On failure `out` is left alone and `error` comes from the codec.
template <class Record>
bool Reencode(const std::vector<uint8_t>& bytes, std::vector<uint8_t>& out, std::string& error) {
    Record record;
    if (!Record::Codec().Decode(bytes, record, error)) {
        return false;
    }
    out = Record::Codec().Encode(record);
    return true;
}

// Decodes into the game's record of that file and encodes it again.
bool ThroughGameRecord(const std::string& name, const std::vector<uint8_t>& bytes,
                       std::vector<uint8_t>& out, std::string& error) {
    // The file name alone selects the record type, and any name not listed is taken as a
    // BoxSaveData file. A new file in the fixture with another record needs its own branch.
    if (name == "gnssd.bytes") {
        return Reencode<SystemSaveData>(bytes, out, error);
    }
    if (name == "gnpsd.bytes") {
        return Reencode<PlayerSaveData>(bytes, out, error);
    }
    return Reencode<BoxSaveData>(bytes, out, error);
}

// Stops at the first difference and describes it in `problem`, which stays untouched when the
// records match; Check relies on that.
bool Same(const nrbf::ClassRecord& a, const nrbf::ClassRecord& b, std::string& problem) {
    // The sizes are compared before the loop, which indexes both lists with one counter.
    if (a.mClassName != b.mClassName || a.mLibraryName != b.mLibraryName ||
        a.mMembers.size() != b.mMembers.size()) {
        problem = "class, library or member count differs";
        return false;
    }
    for (size_t i = 0; i < a.mMembers.size(); ++i) {
        const nrbf::Member& x = a.mMembers[i];
        const nrbf::Member& y = b.mMembers[i];
        // Members are compared by position, so the same members in another order count as
        // different.
        if (x.mName != y.mName || x.mType != y.mType || x.mValue != y.mValue) {
            problem = "member " + x.mName + " differs";
            return false;
        }
    }
    return true;
}

int Check(const std::string& dir) {
    int failures = 0;
    // Goes on after a failure, so one run reports every bad file.
    for (const PeerFile& file : PeerFixture()) {
        const std::string path = dir + "/" + file.mName;
        // A file that can't be opened gives no bytes, and the reader then refuses it as empty
        // input, so it is reported like any other failure.
        std::ifstream in(path, std::ios::binary);
        // The extra parentheses keep this from being parsed as the declaration of a function.
        const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                         std::istreambuf_iterator<char>());
        const nrbf::ReadResult result = nrbf::Reader::Read(bytes);
        std::string problem;
        std::vector<uint8_t> again;
        // The order of the branches matters. If Same finds a difference, it fills `problem` and
        // the && skips the game record; the last branch then sees a non-empty `problem` and
        // doesn't compare bytes that were never produced. Only when both steps succeed is `again`
        // compared with the file.
        if (!result.mRecord) {
            problem = result.mError;
        } else if (Same(file.mRecord, *result.mRecord, problem) &&
                   !ThroughGameRecord(file.mName, bytes, again, problem)) {
            // `problem` already holds the codec's message here, so it is extended instead of
            // replaced.
            problem = "game record refuses it: " + problem;
        } else if (problem.empty() && again != bytes) {
            problem = "written again by the game record, the bytes differ";
        }
        if (!problem.empty()) {
            std::cerr << path << ": " << problem << "\n";
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}

std::vector<uint8_t> ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The members as Peer.cs describes them: one "name=value" line each.
std::string Describe(const nrbf::ClassRecord& record) {
    // Gives text such as "mMoney=5", "flag=true" or "ids=1,2,3", one line a member. A null array
    // prints as "null" and an empty one as nothing after the "=", so the two stay distinct. Shapes
    // compares this text exactly, so any change in format must be made on the peer's side too.
    std::ostringstream out;
    for (const nrbf::Member& member : record.mMembers) {
        out << member.mName << "=";
        // get_if returns null unless the variant holds that type, so one branch at most matches,
        // and a null member reaches the final else.
        if (const auto* text = std::get_if<std::string>(&member.mValue)) {
            out << *text;
        } else if (const auto* number = std::get_if<int32_t>(&member.mValue)) {
            out << *number;
        } else if (const auto* flag = std::get_if<bool>(&member.mValue)) {
            out << (*flag ? "true" : "false");
        } else if (const auto* array = std::get_if<std::vector<int32_t>>(&member.mValue)) {
            for (size_t i = 0; i < array->size(); ++i) {
                out << (i == 0 ? "" : ",") << (*array)[i];
            }
        } else {
            out << "null";
        }
        out << "\n";
    }
    return out.str();
}

// The values the game's record holds after loading `bytes`, as text.
template <class Record>
bool DescribeLoaded(const std::vector<uint8_t>& bytes, std::string& out, std::string& error) {
    Record record;
    if (!Record::Codec().Decode(bytes, record, error)) {
        return false;
    }
    // Encodes the loaded record and reads that back, which gives Describe a ClassRecord made from
    // the game's values. Describing `bytes` directly would show the file's content and prove
    // nothing about the load.
    const nrbf::ReadResult again = nrbf::Reader::Read(Record::Codec().Encode(record));
    out = Describe(*again.mRecord);
    return true;
}

int Shapes(const std::string& dir) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        // The directory also holds the ".expected" files, which are looked up by name below.
        if (entry.path().extension() == ".bytes") {
            files.push_back(entry.path());
        }
    }
    // directory_iterator promises no order; sorting keeps the rows the same from run to run.
    std::sort(files.begin(), files.end());
    int failures = 0;
    for (const std::filesystem::path& path : files) {
        const std::string shape = path.stem().string();
        const std::vector<uint8_t> bytes = ReadFile(path.string());
        // "x.bytes" is paired with "x.expected". If that is absent, `expected` is empty and the
        // shape shows up as differing.
        std::ifstream expectedIn(dir + "/" + shape + ".expected");
        const std::string expected((std::istreambuf_iterator<char>(expectedIn)),
                                   std::istreambuf_iterator<char>());
        std::string ours;
        std::string error;
        // rfind with position 0 only tests for a prefix. Shapes named "system-..." load as
        // SystemSaveData, all others as PlayerSaveData.
        const bool loaded = shape.rfind("system-", 0) == 0
                                ? DescribeLoaded<SystemSaveData>(bytes, ours, error)
                                : DescribeLoaded<PlayerSaveData>(bytes, ours, error);
        const bool same = loaded && ours == expected;
        std::cout << (same ? "same  " : "DIFFER") << "  " << shape << "\n";
        if (!loaded) {
            std::cout << "        the game refuses it: " << error << "\n";
        } else if (!same) {
            std::cout << "        formatter:\n" << expected << "        game:\n" << ours;
        }
        failures += same ? 0 : 1;
    }
    // With no files the failure count would stay 0, and a wrong directory would pass as a success.
    if (files.empty()) {
        std::cerr << "no shapes in " << dir << "\n";
        return 1;
    }
    return failures == 0 ? 0 : 1;
}

int Write(const std::string& dir) {
    std::error_code error;
    // This overload reports through the error code instead of throwing. If the directory can't be
    // made, opening the file below fails and gives the message.
    std::filesystem::create_directories(dir, error);
    for (const PeerFile& file : PeerFixture()) {
        std::vector<uint8_t> bytes;
        std::string error;
        // The fixture is passed through the game's own record before it is saved, so the peer
        // receives what the game's codec writes and not the plain Writer output.
        if (!ThroughGameRecord(file.mName, nrbf::Writer::Write(file.mRecord), bytes, error)) {
            std::cerr << file.mName << ": " << error << "\n";
            return 1;
        }
        std::ofstream out(dir + "/" + file.mName, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
        // Also covers a file that didn't open, since writing to such a stream leaves it in a
        // failed state.
        if (!out) {
            std::cerr << "cannot write " << dir << "/" << file.mName << "\n";
            return 1;
        }
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // A wrong number of arguments gives an empty mode, which matches nothing below and ends at the
    // usage text. That exit code is 2, while a failed run returns 1.
    const std::string mode = argc == 3 ? argv[1] : "";
    if (mode == "write") {
        return Write(argv[2]);
    }
    if (mode == "check") {
        return Check(argv[2]);
    }
    if (mode == "shapes") {
        return Shapes(argv[2]);
    }
    std::cerr << "usage: nrbf_peer_driver write|check|shapes DIR\n";
    return 2;
}
