#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "nrbf/ClassRecord.h"
#include "nrbf/ClassSchema.h"

namespace nrbf {

// Writes one plain object the way the .NET BinaryFormatter does: header,
// the library, the class with member names and types, strings inline,
// arrays as references followed by their records in member order, then the
// end record. Object ids follow the formatter's order (root 1, library 2,
// then each string and array as its member is reached).
//
// The constructor writes everything up to the values; the caller then gives
// one value per member of `schema`, in order, and calls Finish. A null
// pointer stands for an absent string or array.
class KnownClass;

class Writer {
public:
    Writer(std::vector<uint8_t>& out, const ClassSchema& schema, std::string_view libraryName);
    // The same, copying the class record's layout worked out beforehand.
    Writer(std::vector<uint8_t>& out, const KnownClass& known, std::string_view libraryName);

    void Int32(int32_t value);
    void Bool(bool value);
    void String(const std::string* value);
    void Int32Array(const std::vector<int32_t>* values);
    // False when the values given did not match the members.
    bool Finish();

    static std::vector<uint8_t> Write(const ClassRecord& record);

private:
    Writer(std::vector<uint8_t>& out, const ClassSchema& schema,
           std::span<const uint8_t> layoutBytes, std::string_view libraryName);
    bool Next(MemberType type);

    std::vector<uint8_t>& mOut;
    const ClassSchema& mSchema;
    size_t mNext = 0;
    bool mMismatch = false;
    int32_t mNextId;
    std::vector<std::pair<int32_t, const std::vector<int32_t>*>> mArrays;
};

}  // namespace nrbf
