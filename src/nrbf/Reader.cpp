#include "nrbf/Reader.h"

#include <algorithm>
#include <iterator>
#include <numeric>

namespace nrbf {

namespace {

const char* RecordName(uint8_t tag) {
    static constexpr const char* NAMES[] = {"SerializedStreamHeader",
                                            "ClassWithId",
                                            "SystemClassWithMembers",
                                            "ClassWithMembers",
                                            "SystemClassWithMembersAndTypes",
                                            "ClassWithMembersAndTypes",
                                            "BinaryObjectString",
                                            "BinaryArray",
                                            "MemberPrimitiveTyped",
                                            "MemberReference",
                                            "ObjectNull",
                                            "MessageEnd",
                                            "BinaryLibrary",
                                            "ObjectNullMultiple256",
                                            "ObjectNullMultiple",
                                            "ArraySinglePrimitive",
                                            "ArraySingleObject",
                                            "ArraySingleString"};
    return tag < std::size(NAMES) ? NAMES[tag] : "unknown";
}

std::string Quoted(std::string_view name) {
    return "'" + std::string(name) + "'";
}

std::string RecordLabel(uint8_t tag) {
    return std::string(RecordName(tag)) + " (" + std::to_string(tag) + ")";
}

}  // namespace

Reader::Reader(std::span<const uint8_t> bytes, const Limits& limits)
    : mIn(bytes.size() <= limits.mMaxInputBytes ? bytes : bytes.first(0)),
      mLimits(limits),
      mInputSize(bytes.size()) {
    mObjects.reserve(16);  // a save record refers to a dozen objects
}

ReadResult Reader::Read(std::span<const uint8_t> bytes, const Limits& limits) {
    return Reader(bytes, limits).ReadRoot();
}

ExpectedResult Reader::ReadExpected(std::span<const uint8_t> bytes, const ClassSchema& expected,
                                    const Limits& limits) {
    return Reader(bytes, limits).ReadRoot(expected);
}

ExpectedResult Reader::ReadExpected(std::span<const uint8_t> bytes, const KnownClass& expected,
                                    const Limits& limits) {
    Reader reader(bytes, limits);
    reader.mKnown = &expected;
    return reader.ReadRoot(expected.GetSchema());
}

bool Reader::ReadAll() {
    if (mInputSize > mLimits.mMaxInputBytes) {
        return Fail("input of " + std::to_string(mInputSize) + " bytes exceeds the limit of " +
                    std::to_string(mLimits.mMaxInputBytes));
    }
    return ReadHeader() && ReadRecords() && IndexObjects();
}

ReadResult Reader::ReadRoot() {
    ReadResult result;
    const ClassInstance* root = ReadAll() ? Root() : nullptr;
    if (root == nullptr) {
        result.mError = mError;
        return result;
    }
    const ClassLayout& layout = mLayouts[root->mLayout];
    ClassRecord record;
    record.mClassName = layout.mName;
    if (layout.mLibraryId) {
        record.mLibraryName = mLibraries[*layout.mLibraryId];
    }
    record.mMembers.resize(layout.mNames.size());
    TakenObjects taken;
    taken.reserve(layout.mNames.size());
    for (size_t i = 0; i < layout.mNames.size(); ++i) {
        Member& member = record.mMembers[i];
        member.mName = layout.mNames[i];
        member.mType = layout.mTypes[i];
        if (!ResolveValue(*root, i, member.mValue, taken)) {
            result.mError = mError;
            return result;
        }
    }
    result.mRecord = std::move(record);
    return result;
}

ExpectedResult Reader::ReadRoot(const ClassSchema& expected) {
    ExpectedResult result;
    const ClassInstance* root = ReadAll() ? Root() : nullptr;
    std::vector<size_t> order;
    if (root != nullptr) {
        const ClassLayout& layout = mLayouts[root->mLayout];
        if (layout.mKnown) {
            order.resize(layout.mNames.size());
            std::iota(order.begin(), order.end(), size_t{0});
        } else if (!expected.MatchLayout(layout.mName, layout.mNames, layout.mTypes, order,
                                         mError)) {
            root = nullptr;
        }
    }
    if (root == nullptr) {
        result.mError = mError;
        return result;
    }
    result.mValues.resize(order.size());
    TakenObjects taken;
    taken.reserve(order.size());
    for (size_t i = 0; i < order.size(); ++i) {
        if (!ResolveValue(*root, order[i], result.mValues[i], taken)) {
            result.mValues.clear();
            result.mError = mError;
            return result;
        }
    }
    result.mOk = true;
    return result;
}

bool Reader::Fail(const std::string& message) {
    if (mError.empty()) {
        mError = "offset " + std::to_string(mIn.Offset()) + ": " + message;
    }
    return false;
}

bool Reader::ReadHeader() {
    uint8_t tag = 0;
    int32_t headerId = 0;
    int32_t major = 0;
    int32_t minor = 0;
    if (!mIn.ReadByte(tag)) {
        return Fail("empty input");
    }
    if (tag != static_cast<uint8_t>(RecordType::SerializedStreamHeader)) {
        return Fail("stream does not start with a header record");
    }
    if (!mIn.ReadInt32(mRootId) || !mIn.ReadInt32(headerId) || !mIn.ReadInt32(major) ||
        !mIn.ReadInt32(minor)) {
        return Fail("truncated header");
    }
    if (major != 1 || minor != 0) {
        return Fail("unsupported format version " + std::to_string(major) + "." +
                    std::to_string(minor));
    }
    return true;
}

bool Reader::ReadRecords() {
    for (;;) {
        uint8_t tag = 0;
        if (!mIn.ReadByte(tag)) {
            return Fail("truncated stream: no end record");
        }
        bool ok = false;
        switch (static_cast<RecordType>(tag)) {
            case RecordType::BinaryLibrary:
                ok = ReadLibrary();
                break;
            case RecordType::ClassWithMembersAndTypes:
                ok = ReadClassLayout(false);
                break;
            case RecordType::SystemClassWithMembersAndTypes:
                ok = ReadClassLayout(true);
                break;
            case RecordType::ClassWithId:
                ok = ReadClassWithId();
                break;
            case RecordType::BinaryObjectString: {
                int32_t id = 0;
                ok = ReadObjectString(id);
                break;
            }
            case RecordType::ArraySinglePrimitive:
                ok = ReadPrimitiveArray();
                break;
            case RecordType::MessageEnd:
                if (mIn.Remaining() != 0) {
                    return Fail(std::to_string(mIn.Remaining()) + " bytes after the end record");
                }
                return true;
            default:
                return Fail("unsupported record " + RecordLabel(tag));
        }
        if (!ok) {
            return false;
        }
    }
}

bool Reader::ReadObjectId(int32_t& id) {
    if (!mIn.ReadInt32(id)) {
        return Fail("truncated object id");
    }
    if (id == 0) {
        return Fail("object id 0");
    }
    return true;
}

bool Reader::ReadLimitedString(std::string& out, const char* what) {
    std::string_view view;
    if (!ReadLimitedView(view, what)) {
        return false;
    }
    out.assign(view);
    return true;
}

bool Reader::ReadLimitedView(std::string_view& out, const char* what) {
    bool tooLong = false;
    bool badUtf8 = false;
    if (mIn.ReadStringView(out, mLimits.mMaxStringBytes, tooLong, badUtf8)) {
        return true;
    }
    if (tooLong) {
        return Fail(std::string(what) + " longer than " + std::to_string(mLimits.mMaxStringBytes) +
                    " bytes");
    }
    if (badUtf8) {
        return Fail(std::string(what) + " is not valid UTF-8");
    }
    return Fail(std::string("truncated ") + what);
}

bool Reader::AddObject(int32_t id, Object object) {
    if (mObjects.size() >= mLimits.mMaxObjects) {
        return Fail("more than " + std::to_string(mLimits.mMaxObjects) + " objects");
    }
    mObjects.emplace_back(id, std::move(object));
    return true;
}

bool Reader::IndexObjects() {
    std::sort(mObjects.begin(), mObjects.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    const auto twice =
        std::adjacent_find(mObjects.begin(), mObjects.end(),
                           [](const auto& a, const auto& b) { return a.first == b.first; });
    if (twice != mObjects.end()) {
        return Fail("object id " + std::to_string(twice->first) + " used twice");
    }
    return true;
}

Reader::Object* Reader::FindObject(int32_t id) {
    const auto found =
        std::lower_bound(mObjects.begin(), mObjects.end(), id,
                         [](const auto& entry, int32_t key) { return entry.first < key; });
    return found != mObjects.end() && found->first == id ? &found->second : nullptr;
}

bool Reader::ReadLibrary() {
    int32_t id = 0;
    std::string_view name;
    if (!ReadObjectId(id) || !ReadLimitedView(name, "library name")) {
        return false;
    }
    if (!mLibraries.emplace(id, name).second) {
        return Fail("library id " + std::to_string(id) + " used twice");
    }
    return true;
}

bool Reader::ReadClassLayout(bool system) {
    int32_t objectId = 0;
    int32_t memberCount = 0;
    ClassLayout layout;
    if (!ReadObjectId(objectId)) {
        return false;
    }
    if (!TakeKnownLayout(layout)) {
        if (!ReadLimitedView(layout.mName, "class name")) {
            return false;
        }
        if (!mIn.ReadInt32(memberCount)) {
            return Fail("truncated member count");
        }
        // Each member needs at least a name length byte and a type byte.
        if (memberCount < 0 || static_cast<size_t>(memberCount) > mLimits.mMaxMembers ||
            static_cast<size_t>(memberCount) > mIn.Remaining() / 2) {
            return Fail("bad member count " + std::to_string(memberCount) + " in class " +
                        Quoted(layout.mName));
        }
        layout.mNames.resize(static_cast<size_t>(memberCount));
        for (std::string_view& name : layout.mNames) {
            if (!ReadLimitedView(name, "member name")) {
                return false;
            }
        }
        if (!ReadMemberTypes(layout)) {
            return false;
        }
    }
    if (!system) {
        int32_t libraryId = 0;
        if (!mIn.ReadInt32(libraryId)) {
            return Fail("truncated library id");
        }
        if (mLibraries.find(libraryId) == mLibraries.end()) {
            return Fail("class " + Quoted(layout.mName) + " names unknown library " +
                        std::to_string(libraryId));
        }
        layout.mLibraryId = libraryId;
    }
    mLayouts.push_back(std::move(layout));
    mLayoutByObject.emplace(objectId, mLayouts.size() - 1);
    return ReadMemberValues(objectId, mLayouts.size() - 1);
}

bool Reader::ReadClassWithId() {
    int32_t objectId = 0;
    int32_t metadataId = 0;
    if (!ReadObjectId(objectId)) {
        return false;
    }
    if (!mIn.ReadInt32(metadataId)) {
        return Fail("truncated metadata id");
    }
    const auto found = mLayoutByObject.find(metadataId);
    if (found == mLayoutByObject.end()) {
        return Fail("class metadata of object " + std::to_string(metadataId) + " not found");
    }
    return ReadMemberValues(objectId, found->second);
}

bool Reader::TakeKnownLayout(ClassLayout& layout) {
    if (mKnown == nullptr || !mIn.SkipIfNext(mKnown->GetLayoutBytes())) {
        return false;
    }
    const ClassSchema& schema = mKnown->GetSchema();
    layout.mName = schema.mClassName;
    layout.mNames.reserve(schema.mMembers.size());
    layout.mTypes.reserve(schema.mMembers.size());
    for (const ExpectedMember& member : schema.mMembers) {
        layout.mNames.emplace_back(member.mName);
        layout.mTypes.push_back(member.mType);
    }
    layout.mKnown = true;
    return true;
}

bool Reader::ReadMemberTypes(ClassLayout& layout) {
    std::span<const uint8_t> binaryTypes;
    if (!mIn.ReadBytes(binaryTypes, layout.mNames.size())) {
        return Fail("truncated member types");
    }
    layout.mTypes.resize(layout.mNames.size());
    for (size_t i = 0; i < binaryTypes.size(); ++i) {
        const auto where = [&] {
            return "member " + Quoted(layout.mNames[i]) + " of class " + Quoted(layout.mName);
        };
        const auto binaryType = static_cast<BinaryType>(binaryTypes[i]);
        if (binaryType == BinaryType::String) {
            layout.mTypes[i] = MemberType::String;
            continue;
        }
        if (binaryType != BinaryType::Primitive && binaryType != BinaryType::PrimitiveArray) {
            return Fail(where() + " has unsupported type kind " + std::to_string(binaryTypes[i]));
        }
        uint8_t primitive = 0;
        if (!mIn.ReadByte(primitive)) {
            return Fail("truncated type of " + where());
        }
        const bool array = binaryType == BinaryType::PrimitiveArray;
        if (primitive == static_cast<uint8_t>(PrimitiveType::Int32)) {
            layout.mTypes[i] = array ? MemberType::Int32Array : MemberType::Int32;
        } else if (primitive == static_cast<uint8_t>(PrimitiveType::Boolean) && !array) {
            layout.mTypes[i] = MemberType::Bool;
        } else {
            return Fail(where() + " has unsupported primitive type " + std::to_string(primitive) +
                        (array ? " in an array" : ""));
        }
    }
    return true;
}

bool Reader::ReadMemberValues(int32_t objectId, size_t layoutIndex) {
    ClassInstance instance;
    instance.mLayout = layoutIndex;
    const ClassLayout& layout = mLayouts[layoutIndex];
    instance.mValues.resize(layout.mTypes.size());
    size_t nullRun = 0;
    for (size_t i = 0; i < layout.mTypes.size(); ++i) {
        PendingValue& value = instance.mValues[i];
        const MemberType type = layout.mTypes[i];
        if (type == MemberType::Int32 || type == MemberType::Bool) {
            if (nullRun > 0) {
                return Fail("null given for primitive member " + Quoted(layout.mNames[i]));
            }
            if (type == MemberType::Int32) {
                value.mKind = PendingValue::Kind::Int32;
                if (!mIn.ReadInt32(value.mValue)) {
                    return Fail("truncated value of member " + Quoted(layout.mNames[i]));
                }
                continue;
            }
            uint8_t flag = 0;
            if (!mIn.ReadByte(flag)) {
                return Fail("truncated value of member " + Quoted(layout.mNames[i]));
            }
            if (flag > 1) {
                return Fail("bool member " + Quoted(layout.mNames[i]) + " holds " +
                            std::to_string(flag));
            }
            value.mKind = PendingValue::Kind::Bool;
            value.mValue = flag;
        } else if (nullRun > 0) {
            --nullRun;
        } else if (!ReadReferenceValue(layout, i, value, nullRun)) {
            return false;
        }
    }
    if (nullRun > 0) {
        return Fail("null run reaches past the members of class " + Quoted(layout.mName));
    }
    return AddObject(objectId, std::move(instance));
}

bool Reader::ReadReferenceValue(const ClassLayout& layout, size_t index, PendingValue& value,
                                size_t& nullRun) {
    const auto name = [&] { return Quoted(layout.mNames[index]); };
    uint8_t tag = 0;
    do {
        if (!mIn.ReadByte(tag)) {
            return Fail("truncated value of member " + name());
        }
    } while (tag == static_cast<uint8_t>(RecordType::BinaryLibrary) && ReadLibrary());
    if (!mError.empty()) {
        return false;
    }
    switch (static_cast<RecordType>(tag)) {
        case RecordType::BinaryObjectString:
            if (layout.mTypes[index] != MemberType::String) {
                return Fail("string given for array member " + name());
            }
            value.mKind = PendingValue::Kind::Reference;
            return ReadObjectString(value.mValue);
        case RecordType::MemberReference:
            value.mKind = PendingValue::Kind::Reference;
            if (!mIn.ReadInt32(value.mValue)) {
                return Fail("truncated reference in member " + name());
            }
            return true;
        case RecordType::ObjectNull:
            return true;
        case RecordType::ObjectNullMultiple256:
        case RecordType::ObjectNullMultiple: {
            int32_t count = 0;
            uint8_t shortCount = 0;
            const bool ok = tag == static_cast<uint8_t>(RecordType::ObjectNullMultiple)
                                ? mIn.ReadInt32(count)
                                : (mIn.ReadByte(shortCount) && ((count = shortCount), true));
            if (!ok) {
                return Fail("truncated null count in member " + name());
            }
            if (count < 1 || static_cast<size_t>(count) > layout.mTypes.size() - index) {
                return Fail("bad null count " + std::to_string(count) + " at member " + name());
            }
            nullRun = static_cast<size_t>(count) - 1;
            return true;
        }
        default:
            return Fail("unexpected record " + RecordLabel(tag) + " as value of member " + name());
    }
}

bool Reader::ReadObjectString(int32_t& id) {
    std::string text;
    if (!ReadObjectId(id) || !ReadLimitedString(text, "string")) {
        return false;
    }
    return AddObject(id, std::move(text));
}

bool Reader::ReadPrimitiveArray() {
    int32_t id = 0;
    int32_t length = 0;
    uint8_t primitive = 0;
    if (!ReadObjectId(id)) {
        return false;
    }
    if (!mIn.ReadInt32(length) || !mIn.ReadByte(primitive)) {
        return Fail("truncated array record");
    }
    if (primitive != static_cast<uint8_t>(PrimitiveType::Int32)) {
        return Fail("array of unsupported primitive type " + std::to_string(primitive));
    }
    if (length < 0 || static_cast<size_t>(length) > mLimits.mMaxArrayLength) {
        return Fail("bad array length " + std::to_string(length));
    }
    std::vector<int32_t> values;
    if (!mIn.ReadInt32Array(values, static_cast<size_t>(length))) {
        return Fail("truncated array of " + std::to_string(length) + " values");
    }
    return AddObject(id, std::move(values));
}

const Reader::ClassInstance* Reader::Root() {
    const Object* root = FindObject(mRootId);
    if (root == nullptr || !std::holds_alternative<ClassInstance>(*root)) {
        Fail("root object " + std::to_string(mRootId) + " is not a class object");
        return nullptr;
    }
    return &std::get<ClassInstance>(*root);
}

// Objects are moved out on their first reference (only the root is
// resolved); a second reference copies the value taken by the first.
bool Reader::ResolveValue(const ClassInstance& root, size_t index, MemberValue& out,
                          TakenObjects& taken) {
    const ClassLayout& layout = mLayouts[root.mLayout];
    const PendingValue& value = root.mValues[index];
    switch (value.mKind) {
        case PendingValue::Kind::Null:
            out = std::monostate{};
            return true;
        case PendingValue::Kind::Int32:
            out = value.mValue;
            return true;
        case PendingValue::Kind::Bool:
            out = value.mValue != 0;
            return true;
        case PendingValue::Kind::Reference:
            break;
    }
    const int32_t id = value.mValue;
    const auto name = [&] { return Quoted(layout.mNames[index]); };
    Object* target = FindObject(id);
    if (target == nullptr) {
        return Fail("member " + name() + " refers to missing object " + std::to_string(id));
    }
    const bool wantString = layout.mTypes[index] == MemberType::String;
    const bool isString = std::holds_alternative<std::string>(*target);
    const bool isArray = std::holds_alternative<std::vector<int32_t>>(*target);
    if (wantString ? !isString : !isArray) {
        return Fail("member " + name() + " refers to object " + std::to_string(id) +
                    " of another kind");
    }
    const auto first = std::find_if(taken.begin(), taken.end(),
                                    [id](const auto& entry) { return entry.first == id; });
    if (first != taken.end()) {
        out = *first->second;
        return true;
    }
    if (isString) {
        out = std::move(std::get<std::string>(*target));
    } else {
        out = std::move(std::get<std::vector<int32_t>>(*target));
    }
    taken.emplace_back(id, &out);
    return true;
}

}  // namespace nrbf
