/*
 * Serialises one object into a byte vector the caller owns, appending to whatever is already
 * there. Each value call first passes through Next, which checks it against the schema member
 * whose turn it is, and only then writes bytes. Strings go out where they stand, while arrays
 * leave a reference behind and wait in mArrays until Finish writes their contents. Strings and
 * arrays draw ids from the one counter mNextId, so the order of calls decides the numbering.
 */
#include "nrbf/Writer.h"

#include "nrbf/ByteWriter.h"
#include "nrbf/KnownClass.h"
#include "nrbf/RecordType.h"

namespace nrbf {

namespace {

constexpr int32_t ROOT_ID = 1;
constexpr int32_t LIBRARY_ID = 2;

void WriteTag(ByteWriter& out, RecordType type) {
    out.WriteByte(static_cast<uint8_t>(type));
}

}  // namespace

Writer::Writer(std::vector<uint8_t>& out, const ClassSchema& schema, std::string_view libraryName)
    : Writer(out, schema, KnownClass::LayoutBytesOf(schema), libraryName) {}

Writer::Writer(std::vector<uint8_t>& out, const KnownClass& known, std::string_view libraryName)
    : Writer(out, known.GetSchema(), known.GetLayoutBytes(), libraryName) {}

// The ids start at 3, after the root and the library. `schema` is kept by reference and must
// outlive the writer.
Writer::Writer(std::vector<uint8_t>& buffer, const ClassSchema& schema,
               std::span<const uint8_t> layoutBytes, std::string_view libraryName)
    : mOut(buffer), mSchema(schema), mNextId(LIBRARY_ID + 1) {
    mArrays.reserve(schema.mMembers.size());
    mOut.reserve(mOut.size() + 256 + layoutBytes.size() + schema.mMembers.size() * 8);
    ByteWriter out(mOut);
    WriteTag(out, RecordType::SerializedStreamHeader);
    out.WriteInt32(ROOT_ID);
    out.WriteInt32(-1);
    out.WriteInt32(1);
    out.WriteInt32(0);

    WriteTag(out, RecordType::BinaryLibrary);
    out.WriteInt32(LIBRARY_ID);
    out.WriteString(libraryName);

    WriteTag(out, RecordType::ClassWithMembersAndTypes);
    out.WriteInt32(ROOT_ID);
    // The layout bytes hold neither the object id nor the library id, so they must land exactly
    // between the two.
    mOut.insert(mOut.end(), layoutBytes.begin(), layoutBytes.end());
    out.WriteInt32(LIBRARY_ID);
}

// A mismatch is remembered for Finish but does not advance mNext. With members Int32 then Bool,
// calling Bool first writes nothing, and a following Int32 is still accepted as the first member.
bool Writer::Next(MemberType type) {
    if (mNext >= mSchema.mMembers.size() || mSchema.mMembers[mNext].mType != type) {
        mMismatch = true;
        return false;
    }
    ++mNext;
    return true;
}

void Writer::Int32(int32_t value) {
    if (Next(MemberType::Int32)) {
        ByteWriter(mOut).WriteInt32(value);
    }
}

void Writer::Bool(bool value) {
    if (Next(MemberType::Bool)) {
        ByteWriter(mOut).WriteByte(value ? 1 : 0);
    }
}

void Writer::String(const std::string* value) {
    if (!Next(MemberType::String)) {
        return;
    }
    ByteWriter out(mOut);
    // A null uses up no id: a null string followed by a text gives the text id 3.
    if (value == nullptr) {
        WriteTag(out, RecordType::ObjectNull);
        return;
    }
    WriteTag(out, RecordType::BinaryObjectString);
    out.WriteInt32(mNextId++);
    out.WriteString(*value);
}

void Writer::Int32Array(const std::vector<int32_t>* values) {
    if (!Next(MemberType::Int32Array)) {
        return;
    }
    ByteWriter out(mOut);
    if (values == nullptr) {
        WriteTag(out, RecordType::ObjectNull);
        return;
    }
    WriteTag(out, RecordType::MemberReference);
    out.WriteInt32(mNextId);
    // Only the pointer is stored, so the caller's vector must stay alive and unchanged until
    // Finish. The id is the one just written in the reference.
    mArrays.emplace_back(mNextId++, values);
}

// Call this once, after the last value. The arrays and the end record are written even after a
// mismatch, so the result alone tells whether the bytes fit the schema; the count check catches
// members left without a value.
bool Writer::Finish() {
    ByteWriter out(mOut);
    for (const auto& [id, values] : mArrays) {
        WriteTag(out, RecordType::ArraySinglePrimitive);
        out.WriteInt32(id);
        out.WriteInt32(static_cast<int32_t>(values->size()));
        out.WriteByte(static_cast<uint8_t>(PrimitiveType::Int32));
        out.WriteInt32Array(*values);
    }
    WriteTag(out, RecordType::MessageEnd);
    return !mMismatch && mNext == mSchema.mMembers.size();
}

// The schema comes from the same members in the same order, so each call below meets the type it
// expects.
std::vector<uint8_t> Writer::Write(const ClassRecord& record) {
    ClassSchema schema{record.mClassName, {}};
    for (const Member& member : record.mMembers) {
        schema.mMembers.push_back({member.mName, member.mType});
    }
    std::vector<uint8_t> bytes;
    Writer writer(bytes, schema, record.mLibraryName);
    for (const Member& member : record.mMembers) {
        // A value of the wrong alternative is written as the type's default.
        switch (member.mType) {
            case MemberType::Int32: {
                const auto* value = std::get_if<int32_t>(&member.mValue);
                writer.Int32(value ? *value : 0);
                break;
            }
            case MemberType::Bool: {
                const auto* value = std::get_if<bool>(&member.mValue);
                writer.Bool(value && *value);
                break;
            }
            case MemberType::String:
                // get_if returns null for another alternative, which String writes as a null
                // record.
                writer.String(std::get_if<std::string>(&member.mValue));
                break;
            case MemberType::Int32Array:
                writer.Int32Array(std::get_if<std::vector<int32_t>>(&member.mValue));
                break;
        }
    }
    writer.Finish();
    return bytes;
}

}  // namespace nrbf
