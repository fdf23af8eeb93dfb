#include "nrbf/Writer.h"

#include "nrbf/ByteWriter.h"
#include "nrbf/RecordType.h"

namespace nrbf {

namespace {

constexpr int32_t kRootId = 1;
constexpr int32_t kLibraryId = 2;

void WriteTag(ByteWriter& out, RecordType type) {
    out.WriteByte(static_cast<uint8_t>(type));
}

void WriteMemberTypes(ByteWriter& out, const ClassRecord& record) {
    static constexpr BinaryType kBinaryTypes[] = {BinaryType::String, BinaryType::Primitive,
                                                  BinaryType::Primitive,
                                                  BinaryType::PrimitiveArray};
    static constexpr PrimitiveType kPrimitiveTypes[] = {PrimitiveType::Int32, PrimitiveType::Int32,
                                                        PrimitiveType::Boolean,
                                                        PrimitiveType::Int32};
    for (const Member& member : record.mMembers) {
        out.WriteByte(static_cast<uint8_t>(kBinaryTypes[static_cast<size_t>(member.mType)]));
    }
    for (const Member& member : record.mMembers) {
        if (member.mType != MemberType::String) {
            out.WriteByte(
                static_cast<uint8_t>(kPrimitiveTypes[static_cast<size_t>(member.mType)]));
        }
    }
}

}  // namespace

std::vector<uint8_t> Writer::Write(const ClassRecord& record) {
    std::vector<uint8_t> out;
    Write(record, out);
    return out;
}

void Writer::Write(const ClassRecord& record, std::vector<uint8_t>& buffer) {
    ByteWriter out(buffer);
    WriteTag(out, RecordType::SerializedStreamHeader);
    out.WriteInt32(kRootId);
    out.WriteInt32(-1);
    out.WriteInt32(1);
    out.WriteInt32(0);

    WriteTag(out, RecordType::BinaryLibrary);
    out.WriteInt32(kLibraryId);
    out.WriteString(record.mLibraryName);

    WriteTag(out, RecordType::ClassWithMembersAndTypes);
    out.WriteInt32(kRootId);
    out.WriteString(record.mClassName);
    out.WriteInt32(static_cast<int32_t>(record.mMembers.size()));
    for (const Member& member : record.mMembers) {
        out.WriteString(member.mName);
    }
    WriteMemberTypes(out, record);
    out.WriteInt32(kLibraryId);

    int32_t nextId = kLibraryId + 1;
    std::vector<std::pair<int32_t, const std::vector<int32_t>*>> arrays;
    for (const Member& member : record.mMembers) {
        // A value of the wrong alternative is written as the type's default.
        switch (member.mType) {
            case MemberType::Int32: {
                const auto* value = std::get_if<int32_t>(&member.mValue);
                out.WriteInt32(value ? *value : 0);
                break;
            }
            case MemberType::Bool: {
                const auto* value = std::get_if<bool>(&member.mValue);
                out.WriteByte(value && *value ? 1 : 0);
                break;
            }
            case MemberType::String:
                if (const auto* text = std::get_if<std::string>(&member.mValue)) {
                    WriteTag(out, RecordType::BinaryObjectString);
                    out.WriteInt32(nextId++);
                    out.WriteString(*text);
                } else {
                    WriteTag(out, RecordType::ObjectNull);
                }
                break;
            case MemberType::Int32Array:
                if (const auto* values = std::get_if<std::vector<int32_t>>(&member.mValue)) {
                    WriteTag(out, RecordType::MemberReference);
                    out.WriteInt32(nextId);
                    arrays.emplace_back(nextId++, values);
                } else {
                    WriteTag(out, RecordType::ObjectNull);
                }
                break;
        }
    }
    for (const auto& [id, values] : arrays) {
        WriteTag(out, RecordType::ArraySinglePrimitive);
        out.WriteInt32(id);
        out.WriteInt32(static_cast<int32_t>(values->size()));
        out.WriteByte(static_cast<uint8_t>(PrimitiveType::Int32));
        out.WriteInt32Array(*values);
    }
    WriteTag(out, RecordType::MessageEnd);
}

}  // namespace nrbf
