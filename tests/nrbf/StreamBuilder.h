/*
 * Appends records to a byte vector through nrbf::ByteWriter, each call returning the builder so
 * that a chain reads in stream order. Nothing is checked: ids, counts and the order of records are
 * up to the caller, which is what lets tests build broken streams. The larger calls are made of
 * Byte, Int and Str, and a test falls back on those for a record no call covers. The constants at
 * the end are the type bytes that Class expects.
 */
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "nrbf/ByteWriter.h"
#include "nrbf/RecordType.h"

// Assembles hand-made streams, legal or not, for the reader tests.
class StreamBuilder {
public:
    StreamBuilder& Byte(uint8_t value) {
        mOut.WriteByte(value);
        return *this;
    }
    StreamBuilder& Tag(nrbf::RecordType type) { return Byte(static_cast<uint8_t>(type)); }
    StreamBuilder& Int(int32_t value) {
        mOut.WriteInt32(value);
        return *this;
    }
    StreamBuilder& Str(const std::string& value) {
        mOut.WriteString(value);
        return *this;
    }
    StreamBuilder& Header(int32_t rootId = 1) {
        // The root id, the header id -1, then major version 1 and minor version 0.
        return Tag(nrbf::RecordType::SerializedStreamHeader).Int(rootId).Int(-1).Int(1).Int(0);
    }
    StreamBuilder& Library(int32_t id, const std::string& name) {
        return Tag(nrbf::RecordType::BinaryLibrary).Int(id).Str(name);
    }
    // Class record up to (not including) the member values.
    StreamBuilder& Class(int32_t id, const std::string& name,
                         std::initializer_list<std::string> members,
                         std::initializer_list<uint8_t> typeBytes, int32_t libraryId = 2) {
        // Library id 0 stands for "none" and selects the system class record.
        Tag(libraryId == 0 ? nrbf::RecordType::SystemClassWithMembersAndTypes
                           : nrbf::RecordType::ClassWithMembersAndTypes)
            .Int(id)
            .Str(name)
            .Int(static_cast<int32_t>(members.size()));
        for (const std::string& member : members) {
            Str(member);
        }
        // Copied as given, with no comparison to the number of members.
        for (uint8_t value : typeBytes) {
            Byte(value);
        }
        // The library id follows the type bytes; a system class record ends without one.
        return libraryId == 0 ? *this : Int(libraryId);
    }
    StreamBuilder& String(int32_t id, const std::string& value) {
        return Tag(nrbf::RecordType::BinaryObjectString).Int(id).Str(value);
    }
    StreamBuilder& Ref(int32_t id) { return Tag(nrbf::RecordType::MemberReference).Int(id); }
    StreamBuilder& Null() { return Tag(nrbf::RecordType::ObjectNull); }
    StreamBuilder& IntArray(int32_t id, std::initializer_list<int32_t> values) {
        // The length comes from the values, so it always agrees with them. The byte 8 equals
        // type_bytes::INT32, declared further down.
        Tag(nrbf::RecordType::ArraySinglePrimitive)
            .Int(id)
            .Int(static_cast<int32_t>(values.size()))
            .Byte(8);
        for (int32_t value : values) {
            Int(value);
        }
        return *this;
    }
    StreamBuilder& End() { return Tag(nrbf::RecordType::MessageEnd); }

    const std::vector<uint8_t>& Bytes() const { return mBytes; }

private:
    std::vector<uint8_t> mBytes;
    // Appends to mBytes, which has to stay declared before it because members are initialized in
    // order of declaration.
    nrbf::ByteWriter mOut{mBytes};
};

// Member type bytes: kinds first, then the primitive codes of the members that need one.
namespace type_bytes {
constexpr uint8_t PRIMITIVE = 0;
constexpr uint8_t STRING = 1;
constexpr uint8_t OBJECT = 2;
constexpr uint8_t SYSTEM_CLASS = 3;
constexpr uint8_t CLASS = 4;
constexpr uint8_t OBJECT_ARRAY = 5;
constexpr uint8_t PRIMITIVE_ARRAY = 7;
// The codes from here on overlap the kinds above: 1 is STRING among the kinds and BOOL among the
// primitives. Only the position in the type bytes tells them apart.
constexpr uint8_t BOOL = 1;
constexpr uint8_t INT32 = 8;
constexpr uint8_t INT64 = 9;
constexpr uint8_t DOUBLE = 6;
}  // namespace type_bytes
