/*
 * Reads one save file, checks it against the save classes the game knows and prints its members as
 * JSON. The file is parsed without expecting a certain class; the class name found in it then
 * selects the schema that the record must match. Output starts only after all checks have passed,
 * so a refused file puts nothing on `out`, just a reason on `err`.
 */
#include "game/save/SaveDump.h"

#include <cstdio>
#include <ostream>

#include "engine/FileSystem.h"
#include "game/save/BoxSaveData.h"
#include "game/save/PlayerSaveData.h"
#include "game/save/SaveStore.h"
#include "game/save/SystemSaveData.h"

namespace {

void WriteJsonString(std::ostream& out, const std::string& text) {
    out << '"';
    for (const char c : text) {
        // Plain char may be signed; without the cast a byte such as 0xC3 would be negative and be
        // taken for a control character.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out << '\\' << c;
        } else if (byte < 0x20) {
            // An escape is six characters plus the terminating zero, so eight bytes suffice.
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
            out << escaped;
        } else {
            out << c;
        }
    }
    out << '"';
}

// Tries each type a member value can hold; what matches none of them prints as null, which keeps
// an absent array apart from an empty one, printed as [].
void WriteJsonValue(std::ostream& out, const nrbf::MemberValue& value) {
    if (const auto* text = std::get_if<std::string>(&value)) {
        WriteJsonString(out, *text);
    } else if (const auto* number = std::get_if<int32_t>(&value)) {
        out << *number;
    } else if (const auto* flag = std::get_if<bool>(&value)) {
        out << (*flag ? "true" : "false");
    } else if (const auto* array = std::get_if<std::vector<int32_t>>(&value)) {
        out << '[';
        for (size_t i = 0; i < array->size(); ++i) {
            out << (i == 0 ? "" : ", ") << (*array)[i];
        }
        out << ']';
    } else {
        out << "null";
    }
}

// Gives null for a class that is none of the three save records. The pointer leads into the
// codec's own schema, so the caller doesn't free it.
const nrbf::ClassSchema* SchemaOf(const std::string& className) {
    const nrbf::ClassSchema* schemas[] = {&SystemSaveData::Codec().GetSchema(),
                                          &PlayerSaveData::Codec().GetSchema(),
                                          &BoxSaveData::Codec().GetSchema()};
    for (const nrbf::ClassSchema* schema : schemas) {
        if (schema->mClassName == className) {
            return schema;
        }
    }
    return nullptr;
}

}  // namespace

int DumpSaveFile(engine::FileSystem& files, const std::string& path, std::ostream& out,
                 std::ostream& err) {
    // A missing file and a failed read both end as nullopt, so one message covers them.
    const std::optional<std::vector<uint8_t>> bytes =
        files.Exists(path) ? files.Read(path, SaveStore::MAX_FILE_BYTES) : std::nullopt;
    if (!bytes) {
        err << path << ": cannot read the file (missing, unreadable or larger than "
            << SaveStore::MAX_FILE_BYTES << " bytes)\n";
        return 1;
    }
    // Read is used instead of ReadExpected because the class isn't known until the stream has been
    // parsed.
    const nrbf::ReadResult result = nrbf::Reader::Read(*bytes);
    if (!result.mRecord) {
        err << path << ": not a save file: " << result.mError << "\n";
        return 1;
    }
    const nrbf::ClassRecord& record = *result.mRecord;
    const nrbf::ClassSchema* schema = SchemaOf(record.mClassName);
    std::vector<size_t> order;
    std::string error;
    if (schema == nullptr) {
        err << path << ": not a save file: object of class '" << record.mClassName << "'\n";
        return 1;
    }
    if (!schema->Match(record, order, error)) {
        err << path << ": damaged " << record.mClassName << ": " << error << "\n";
        return 1;
    }
    out << "{\n  \"class\": ";
    WriteJsonString(out, record.mClassName);
    out << ",\n  \"library\": ";
    WriteJsonString(out, record.mLibraryName);
    out << ",\n  \"members\": {";
    // Walks the record's own member list, not the schema's, so names and values are shown as they
    // were read.
    for (size_t i = 0; i < record.mMembers.size(); ++i) {
        out << (i == 0 ? "\n    " : ",\n    ");
        WriteJsonString(out, record.mMembers[i].mName);
        out << ": ";
        WriteJsonValue(out, record.mMembers[i].mValue);
    }
    out << "\n  }\n}\n";
    return 0;
}
