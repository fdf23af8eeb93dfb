/*
 * Parses a .NET BinaryFormatter stream in one forward pass and turns its root object into a class
 * record, or into values ordered by an expected schema. ReadAll checks the size, reads the header
 * and the records up to the end record, and then sorts the objects by id. References stay plain
 * ids during the pass, because a target may come later in the stream; ResolveValue looks them up
 * for the root's members alone. Layouts are kept apart from objects so that several objects can
 * share one. Fail keeps the first error, and false results carry it upward.
 */
#include "nrbf/Reader.h"

#include <algorithm>
#include <iterator>
#include <numeric>

namespace nrbf {

namespace {

const char* RecordName(uint8_t tag) {
    // Indexed by record tag, so the names must stay in the order of the tags 0 to 17.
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
    // Tag 3, for example, reads "ClassWithMembers (3)".
    return std::string(RecordName(tag)) + " (" + std::to_string(tag) + ")";
}

// The primitive types a member or array may be declared with.
bool IsMemberPrimitive(uint8_t type) {
    // The value 4 lies inside the range and has to be refused by itself.
    return type >= static_cast<uint8_t>(PrimitiveType::Boolean) &&
           type <= static_cast<uint8_t>(PrimitiveType::UInt64) && type != 4;
}

// Bytes of a fixed-size primitive value.
size_t PrimitiveSize(PrimitiveType type) {
    switch (type) {
        case PrimitiveType::Boolean:
        case PrimitiveType::Byte:
        case PrimitiveType::SByte:
            return 1;
        case PrimitiveType::Int16:
        case PrimitiveType::UInt16:
            return 2;
        case PrimitiveType::Int32:
        case PrimitiveType::UInt32:
        case PrimitiveType::Single:
            return 4;
        // Reached for 64-bit values such as Int64 and Double; ReadPrimitive handles types of
        // varying length before it asks for a size.
        default:
            return 8;
    }
}

}  // namespace

// An oversized input leaves the cursor on an empty span, so none of it can be read; the true size
// is kept apart for the check and message in ReadAll.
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
    // Has to be set before the records are read, since TakeKnownLayout consults it. Layouts taken
    // that way hold views into `expected`, which must outlive the reader.
    reader.mKnown = &expected;
    return reader.ReadRoot(expected.GetSchema());
}

bool Reader::ReadAll() {
    if (mInputSize > mLimits.mMaxInputBytes) {
        return Fail("input of " + std::to_string(mInputSize) + " bytes exceeds the limit of " +
                    std::to_string(mLimits.mMaxInputBytes));
    }
    // The order is fixed: records follow the header in the stream, and FindObject's binary search
    // works only after IndexObjects has sorted the objects.
    return ReadHeader() && ReadRecords() && IndexObjects();
}

ReadResult Reader::ReadRoot() {
    ReadResult result;
    // Null covers both a failed parse and a root that is not a class object; mError is set in
    // either case.
    const ClassInstance* root = ReadAll() ? Root() : nullptr;
    if (root == nullptr) {
        result.mError = mError;
        return result;
    }
    const ClassLayout& layout = mLayouts[root->mLayout];
    ClassRecord record;
    record.mClassName = layout.mName;
    // System classes carry no library id, so their library name stays empty.
    if (layout.mLibraryId) {
        record.mLibraryName = mLibraries[*layout.mLibraryId];
    }
    // Pairs the id of each object already moved out with the address of the member value that now
    // holds it.
    TakenObjects taken;
    taken.reserve(layout.mNames.size());
    record.mMembers.reserve(layout.mNames.size());  // `taken` points into it
    for (size_t i = 0; i < layout.mNames.size(); ++i) {
        // Members of types no save holds are left out.
        if (!layout.mTypes[i]) {
            continue;
        }
        Member& member = record.mMembers.emplace_back();
        member.mName = layout.mNames[i];
        member.mType = *layout.mTypes[i];
        if (!ResolveValue(*root, i, member.mValue, taken)) {
            result.mError = mError;
            return result;
        }
    }
    // Set only once the members have resolved, so a failure returns an error and no half-filled
    // record.
    result.mRecord = std::move(record);
    return result;
}

// Fills mValues in the order of the schema, not of the stream: with the order {1, 0}, the first
// value comes from the stream's second member.
ExpectedResult Reader::ReadRoot(const ClassSchema& expected) {
    ExpectedResult result;
    const ClassInstance* root = ReadAll() ? Root() : nullptr;
    std::vector<size_t> order;
    if (root != nullptr) {
        const ClassLayout& layout = mLayouts[root->mLayout];
        // Such a layout matched the schema's bytes exactly, so stream member i is schema member i
        // and the order is simply 0, 1, 2 and so on.
        if (layout.mKnown) {
            order.resize(layout.mNames.size());
            std::iota(order.begin(), order.end(), size_t{0});
        } else if (!expected.MatchLayout(layout.mName, layout.mNames, layout.mTypes, order,
                                         mError)) {
            // MatchLayout has put its message straight into mError, without an offset; the null
            // root leads to the common failure exit below.
            root = nullptr;
        }
    }
    if (root == nullptr) {
        result.mError = mError;
        return result;
    }
    // Sized once, before resolving, because `taken` keeps pointers to these elements.
    result.mValues.resize(order.size());
    TakenObjects taken;
    taken.reserve(order.size());
    for (size_t i = 0; i < order.size(); ++i) {
        if (order[i] == ClassSchema::MISSING) {
            continue;  // left at its default, as the formatter leaves a field it does not find
        }
        if (!ResolveValue(*root, order[i], result.mValues[i], taken)) {
            // Drops the values resolved so far, so that a failure hands out none.
            result.mValues.clear();
            result.mError = mError;
            return result;
        }
    }
    result.mOk = true;
    return result;
}

// Gives, for example, "member 'hp' of class 'Hero'", or a bare "array element" when there is
// neither name nor class.
std::string Reader::Where::Text() const {
    std::string text(mWhat);
    if (mName) {
        text += " " + Quoted(*mName);
    }
    if (mClass) {
        text += " of class " + Quoted(*mClass);
    }
    return text;
}

// Keeps the first message, the one nearest the cause, with the cursor's offset in front. It
// returns false so that callers can end with `return Fail(...)`; ReadReferenceValue also takes a
// non-empty mError as the sign of a failure.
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
    // The header id has to be read to move the cursor but is not used. The root id is kept until
    // Root looks it up after the whole stream is read.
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
        // The formatter stops at the end record; what follows is not read.
        if (tag == static_cast<uint8_t>(RecordType::MessageEnd)) {
            return true;
        }
        // Library records make no object and so bypass ReadObject. At this level the id handed
        // back is not needed, as the object has been stored under it already.
        int32_t id = 0;
        const bool ok = tag == static_cast<uint8_t>(RecordType::BinaryLibrary)
                            ? ReadLibrary()
                            : ReadObject(tag, id, 0);
        if (!ok) {
            return false;
        }
    }
}

bool Reader::ReadObject(uint8_t tag, int32_t& id, size_t depth) {
    // Depth grows by one for each object written inside another's value. The bound ends the
    // recursion before deep nesting can exhaust the call stack: with the default limit of 32,
    // depth 32 passes and 33 fails.
    if (depth > mLimits.mMaxNesting) {
        return Fail("objects nested deeper than " + std::to_string(mLimits.mMaxNesting));
    }
    switch (static_cast<RecordType>(tag)) {
        case RecordType::ClassWithMembersAndTypes:
            return ReadClassLayout(false, id, depth);
        case RecordType::SystemClassWithMembersAndTypes:
            return ReadClassLayout(true, id, depth);
        case RecordType::ClassWithId:
            return ReadClassWithId(id, depth);
        case RecordType::BinaryObjectString:
            return ReadObjectString(id);
        case RecordType::ArraySinglePrimitive:
            return ReadPrimitiveArray(id);
        case RecordType::ArraySingleObject:
        case RecordType::ArraySingleString:
            return ReadObjectArray(id, depth);
        case RecordType::BinaryArray:
            return ReadBinaryArray(id, depth);
        // The class records without member types end here as well; without types the reader could
        // not tell how long their values are.
        default:
            return Fail("unsupported record " + RecordLabel(tag));
    }
}

// Maps a stream type to the type a save member can have. An empty result marks a member that is
// parsed only to move the cursor on. Int64 counts as Int32, in step with ReadPrimitive, which
// keeps its low half; an Int64 array gets no such treatment.
std::optional<MemberType> Reader::SaveTypeOf(const StreamType& type) {
    const bool int32 = type.mPrimitive == PrimitiveType::Int32;
    switch (type.mKind) {
        case BinaryType::String:
            return MemberType::String;
        case BinaryType::Primitive:
            if (int32 || type.mPrimitive == PrimitiveType::Int64) {
                return MemberType::Int32;
            }
            if (type.mPrimitive == PrimitiveType::Boolean) {
                return MemberType::Bool;
            }
            return std::nullopt;
        case BinaryType::PrimitiveArray:
            return int32 ? std::optional<MemberType>(MemberType::Int32Array) : std::nullopt;
        default:
            return std::nullopt;
    }
}

// Goes the other way from SaveTypeOf, for layouts taken from a schema. It has to agree with the
// type tables in KnownClass.cpp: the type bytes were skipped, and ReadMemberValues reads the
// values by what this returns.
Reader::StreamType Reader::StreamTypeOf(MemberType type) {
    switch (type) {
        case MemberType::String:
            return {BinaryType::String};
        case MemberType::Bool:
            return {BinaryType::Primitive, PrimitiveType::Boolean};
        case MemberType::Int32Array:
            return {BinaryType::PrimitiveArray, PrimitiveType::Int32};
        default:
            return {BinaryType::Primitive, PrimitiveType::Int32};
    }
}

bool Reader::ReadObjectId(int32_t& id) {
    if (!mIn.ReadInt32(id)) {
        return Fail("truncated object id");
    }
    // Applies to library ids as well, since ReadLibrary reads its id here.
    if (id == 0) {
        return Fail("object id 0");
    }
    return true;
}

bool Reader::ReadLimitedString(std::string& out, const char* what) {
    std::string_view view;
    if (!ReadLimitedView(view, what, mLimits.mMaxStringBytes)) {
        return false;
    }
    // Copies the text out of the input, as the stored object needs a string of its own that can
    // later be moved into the result.
    out.assign(view);
    return true;
}

bool Reader::ReadLimitedView(std::string_view& out, const char* what, size_t maxBytes) {
    bool tooLong = false;
    bool badUtf8 = false;
    if (mIn.ReadStringView(out, maxBytes, tooLong, badUtf8)) {
        return true;
    }
    if (tooLong) {
        return Fail(std::string(what) + " longer than " + std::to_string(maxBytes) + " bytes");
    }
    if (badUtf8) {
        return Fail(std::string(what) + " is not valid UTF-8");
    }
    // With neither flag set, the bytes ran out, which is the one cause left.
    return Fail(std::string("truncated ") + what);
}

bool Reader::AddObject(int32_t id, Object object) {
    // An object arrives here complete, so nested objects are stored before the one that holds
    // them. Repeated ids are not looked for yet.
    if (mObjects.size() >= mLimits.mMaxObjects) {
        return Fail("more than " + std::to_string(mLimits.mMaxObjects) + " objects");
    }
    mObjects.emplace_back(id, std::move(object));
    return true;
}

bool Reader::IndexObjects() {
    // Sorting puts equal ids side by side, so one pass finds each repeat: 5, 1, 5 becomes 1, 5, 5
    // and fails. FindObject depends on the same order.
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
    // The search stops at the first id not below the wanted one, so the id must still be compared:
    // looking for 4 among 1, 3, 7 lands on 7 and gives null.
    return found != mObjects.end() && found->first == id ? &found->second : nullptr;
}

bool Reader::ReadLibrary() {
    int32_t id = 0;
    std::string_view name;
    // A view into the input, never copied: only the input bounds its length.
    if (!ReadObjectId(id) || !ReadLimitedView(name, "library name", mLimits.mMaxInputBytes)) {
        return false;
    }
    // emplace leaves an existing entry alone and reports it in `second`, which reveals a repeated
    // id.
    if (!mLibraries.emplace(id, name).second) {
        return Fail("library id " + std::to_string(id) + " used twice");
    }
    return true;
}

// Reads in stream order the object id, class name, member count, names, types, library id (none
// for a system class) and then the values. TakeKnownLayout covers the stretch from class name to
// types when the bytes match; the library id lies outside it and is read on both paths.
bool Reader::ReadClassLayout(bool system, int32_t& objectId, size_t depth) {
    int32_t memberCount = 0;
    ClassLayout layout;
    if (!ReadObjectId(objectId)) {
        return false;
    }
    if (!TakeKnownLayout(layout)) {
        if (!ReadLimitedView(layout.mName, "class name", mLimits.mMaxStringBytes)) {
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
        // Allocated only after the count has passed its checks: with 10 bytes of input left, at
        // most 5 names can be asked for.
        layout.mNames.resize(static_cast<size_t>(memberCount));
        for (std::string_view& name : layout.mNames) {
            if (!ReadLimitedView(name, "member name", mLimits.mMaxStringBytes)) {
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
        // A library record therefore has to come earlier in the stream than the classes that name
        // it.
        if (mLibraries.find(libraryId) == mLibraries.end()) {
            return Fail("class " + Quoted(layout.mName) + " names unknown library " +
                        std::to_string(libraryId));
        }
        layout.mLibraryId = libraryId;
    }
    // The layout is stored and tied to the object id before the values are read, so an object
    // nested in them can already refer to it.
    mLayouts.push_back(std::move(layout));
    // A repeated object id keeps the first layout here; IndexObjects refuses such a stream at the
    // end.
    mLayoutByObject.emplace(objectId, mLayouts.size() - 1);
    return ReadMemberValues(objectId, mLayouts.size() - 1, depth);
}

bool Reader::ReadClassWithId(int32_t& objectId, size_t depth) {
    int32_t metadataId = 0;
    if (!ReadObjectId(objectId)) {
        return false;
    }
    if (!mIn.ReadInt32(metadataId)) {
        return Fail("truncated metadata id");
    }
    // Only objects read with a full class layout are listed, so the id must name one of those and
    // not an object that borrowed its layout. Just the values follow in the stream.
    const auto found = mLayoutByObject.find(metadataId);
    if (found == mLayoutByObject.end()) {
        return Fail("class metadata of object " + std::to_string(metadataId) + " not found");
    }
    return ReadMemberValues(objectId, found->second, depth);
}

bool Reader::TakeKnownLayout(ClassLayout& layout) {
    // SkipIfNext moves the cursor only on a full match, so after false it still stands at the
    // class name and the caller can parse the layout in full.
    if (mKnown == nullptr || !mIn.SkipIfNext(mKnown->GetLayoutBytes())) {
        return false;
    }
    const ClassSchema& schema = mKnown->GetSchema();
    layout.mName = schema.mClassName;
    layout.mNames.reserve(schema.mMembers.size());
    layout.mTypes.reserve(schema.mMembers.size());
    layout.mStreamTypes.reserve(schema.mMembers.size());
    for (const ExpectedMember& member : schema.mMembers) {
        // A view into the schema's string, not into the input as for a parsed layout.
        layout.mNames.emplace_back(member.mName);
        layout.mTypes.emplace_back(member.mType);
        layout.mStreamTypes.push_back(StreamTypeOf(member.mType));
    }
    layout.mKnown = true;
    return true;
}

// The kind bytes of all members come first, then the extra type data of those that have any, so
// the kinds are taken whole before the loop. An int32 and a string member give two kind bytes
// followed by one primitive byte.
bool Reader::ReadMemberTypes(ClassLayout& layout) {
    std::span<const uint8_t> binaryTypes;
    if (!mIn.ReadBytes(binaryTypes, layout.mNames.size())) {
        return Fail("truncated member types");
    }
    layout.mStreamTypes.resize(layout.mNames.size());
    layout.mTypes.resize(layout.mNames.size());
    for (size_t i = 0; i < binaryTypes.size(); ++i) {
        StreamType& type = layout.mStreamTypes[i];
        type.mKind = static_cast<BinaryType>(binaryTypes[i]);
        if (!ReadStreamTypeInfo(type, {"member", layout.mNames[i], layout.mName})) {
            return false;
        }
        layout.mTypes[i] = SaveTypeOf(type);
    }
    return true;
}

// Reads what follows a kind byte: one byte for primitives and their arrays, nothing for strings,
// objects and arrays of these, a name for a system class, a name and library id for another class.
// Names and ids are dropped once passed. An unknown kind has to fail, because the length of its
// data cannot be known.
bool Reader::ReadStreamTypeInfo(StreamType& type, const Where& where) {
    switch (type.mKind) {
        case BinaryType::Primitive:
        case BinaryType::PrimitiveArray: {
            uint8_t primitive = 0;
            if (!mIn.ReadByte(primitive)) {
                return Fail("truncated type of " + where.Text());
            }
            if (!IsMemberPrimitive(primitive)) {
                return Fail(where.Text() + " has unsupported primitive type " +
                            std::to_string(primitive));
            }
            type.mPrimitive = static_cast<PrimitiveType>(primitive);
            return true;
        }
        case BinaryType::String:
        case BinaryType::Object:
        case BinaryType::ObjectArray:
        case BinaryType::StringArray:
            return true;
        case BinaryType::SystemClass:
        case BinaryType::Class: {
            std::string_view className;
            int32_t libraryId = 0;
            if (!ReadLimitedView(className, "class name", mLimits.mMaxStringBytes)) {
                return false;
            }
            if (type.mKind == BinaryType::Class && !mIn.ReadInt32(libraryId)) {
                return Fail("truncated library id of " + where.Text());
            }
            return true;
        }
    }
    return Fail(where.Text() + " has unsupported type kind " +
                std::to_string(static_cast<int>(type.mKind)));
}

// Reads the values by declared type and then stores the finished object. Primitives stand bare in
// the stream, while other types are records of their own. nullRun counts the members still covered
// by the last null record: a run of 3 at member 0 makes it 2, and members 1 and 2 use it up
// without reading a byte.
bool Reader::ReadMemberValues(int32_t objectId, size_t layoutIndex, size_t depth) {
    ClassInstance instance;
    instance.mLayout = layoutIndex;
    const size_t count = mLayouts[layoutIndex].mStreamTypes.size();
    instance.mValues.resize(count);
    size_t nullRun = 0;
    for (size_t i = 0; i < count; ++i) {
        // Objects read inside the values add layouts, so the layout is looked up afresh.
        const ClassLayout& layout = mLayouts[layoutIndex];
        const StreamType type = layout.mStreamTypes[i];
        const Where where{"member", layout.mNames[i]};
        PendingValue& value = instance.mValues[i];
        if (type.mKind == BinaryType::Primitive) {
            // A primitive has no null form and its bytes must be in the stream, so a run may not
            // reach it.
            if (nullRun > 0) {
                return Fail("null given for primitive " + where.Text());
            }
            if (!ReadPrimitive(type.mPrimitive, value, where)) {
                return false;
            }
        } else if (nullRun > 0) {
            --nullRun;
        } else if (!ReadReferenceValue(value, nullRun, count - i, where, depth)) {
            return false;
        }
    }
    if (nullRun > 0) {
        return Fail("null run reaches past the members of class " +
                    Quoted(mLayouts[layoutIndex].mName));
    }
    return AddObject(objectId, std::move(instance));
}

bool Reader::ReadPrimitive(PrimitiveType type, PendingValue& value, const Where& where) {
    const auto truncated = [&] { return Fail("truncated value of " + where.Text()); };
    // Stands until a case sets another kind. Types no save member has are still read to their full
    // length, so the next value starts at the right byte, but they leave no value behind.
    value.mKind = PendingValue::Kind::Null;
    switch (type) {
        case PrimitiveType::Boolean: {
            uint8_t flag = 0;
            if (!mIn.ReadByte(flag)) {
                return truncated();
            }
            // Any byte but 0 is true, as the formatter's reader takes it.
            value.mKind = PendingValue::Kind::Bool;
            value.mValue = flag != 0;
            return true;
        }
        case PrimitiveType::Int32:
            value.mKind = PendingValue::Kind::Int32;
            return mIn.ReadInt32(value.mValue) || truncated();
        case PrimitiveType::Int64: {
            // Into an int32 member the formatter stores the low half.
            int32_t high = 0;
            value.mKind = PendingValue::Kind::Int32;
            // The low half comes first and is kept; the high half is read just to pass it. The
            // int64 0x100000005 gives 5.
            return (mIn.ReadInt32(value.mValue) && mIn.ReadInt32(high)) || truncated();
        }
        case PrimitiveType::Char: {
            // One UTF-8 sequence; its first byte tells the length.
            uint8_t lead = 0;
            std::span<const uint8_t> rest;
            if (!mIn.ReadByte(lead)) {
                return truncated();
            }
            // Lead 0xE2 is at least 0xE0 and takes two more bytes; 0x41 is below 0xC0 and takes
            // none.
            const size_t extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
            return mIn.ReadBytes(rest, extra) || truncated();
        }
        // The format writes a decimal as length-prefixed text, so both are passed over as strings.
        case PrimitiveType::Decimal:
        case PrimitiveType::String: {
            std::string_view text;
            return ReadLimitedView(text, "text value", mLimits.mMaxStringBytes);
        }
        default: {
            std::span<const uint8_t> skipped;
            return mIn.ReadBytes(skipped, PrimitiveSize(type)) || truncated();
        }
    }
}

// Reads one non-primitive value, itself a record: a reference, one or more nulls, a boxed
// primitive or a whole object. `left` counts this slot and those after it in the same owner, which
// bounds a run of nulls.
bool Reader::ReadReferenceValue(PendingValue& value, size_t& nullRun, size_t left,
                                const Where& where, size_t depth) {
    uint8_t tag = 0;
    // Library records may stand before a value and must be registered before its class names them.
    // The loop also ends when ReadLibrary fails, with the tag unchanged, so the mError check below
    // is what catches that.
    do {
        if (!mIn.ReadByte(tag)) {
            return Fail("truncated value of " + where.Text());
        }
    } while (tag == static_cast<uint8_t>(RecordType::BinaryLibrary) && ReadLibrary());
    if (!mError.empty()) {
        return false;
    }
    switch (static_cast<RecordType>(tag)) {
        case RecordType::MemberReference:
            value.mKind = PendingValue::Kind::Reference;
            if (!mIn.ReadInt32(value.mValue)) {
                return Fail("truncated reference in " + where.Text());
            }
            return true;
        case RecordType::ObjectNull:
            return true;
        case RecordType::ObjectNullMultiple256:
        case RecordType::ObjectNullMultiple: {
            int32_t count = 0;
            uint8_t shortCount = 0;
            // Both forms end in `count`, from four bytes or from one, which reaches 255 at most.
            // The comma expression assigns only after a successful read and yields true.
            const bool ok = tag == static_cast<uint8_t>(RecordType::ObjectNullMultiple)
                                ? mIn.ReadInt32(count)
                                : (mIn.ReadByte(shortCount) && ((count = shortCount), true));
            if (!ok) {
                return Fail("truncated null count in " + where.Text());
            }
            // The run includes this slot: with 5 left, counts 1 to 5 pass, and a count of 3 leaves
            // 2 for the slots that follow.
            if (count < 1 || static_cast<size_t>(count) > left) {
                return Fail("bad null count " + std::to_string(count) + " at " + where.Text());
            }
            nullRun = static_cast<size_t>(count) - 1;
            return true;
        }
        case RecordType::MemberPrimitiveTyped: {
            // A boxed value in an object member; no save member is one.
            uint8_t primitive = 0;
            if (!mIn.ReadByte(primitive)) {
                return Fail("truncated value of " + where.Text());
            }
            if (!IsMemberPrimitive(primitive)) {
                return Fail(where.Text() + " holds unsupported primitive type " +
                            std::to_string(primitive));
            }
            // ReadPrimitive may have set an Int32 or Bool kind; setting Null again keeps a boxed
            // value from passing for a plain member.
            return ReadPrimitive(static_cast<PrimitiveType>(primitive), value, where) &&
                   ((value.mKind = PendingValue::Kind::Null), true);
        }
        default:
            // The nested object is stored like a top-level one and hands its id back through
            // value.mValue, so the slot later resolves as any reference does.
            value.mKind = PendingValue::Kind::Reference;
            return ReadObject(tag, value.mValue, depth + 1);
    }
}

bool Reader::ReadObjectString(int32_t& id) {
    std::string text;
    if (!ReadObjectId(id) || !ReadLimitedString(text, "string")) {
        return false;
    }
    return AddObject(id, std::move(text));
}

bool Reader::ReadArrayLength(int32_t& length) {
    if (!mIn.ReadInt32(length)) {
        return Fail("truncated array record");
    }
    // The sign is tested before the cast, which would turn -1 into a huge size.
    if (length < 0 || static_cast<size_t>(length) > mLimits.mMaxArrayLength) {
        return Fail("bad array length " + std::to_string(length));
    }
    return true;
}

bool Reader::ReadPrimitiveArray(int32_t& id) {
    int32_t length = 0;
    uint8_t primitive = 0;
    if (!ReadObjectId(id) || !ReadArrayLength(length)) {
        return false;
    }
    if (!mIn.ReadByte(primitive)) {
        return Fail("truncated array record");
    }
    if (!IsMemberPrimitive(primitive)) {
        return Fail("array of unsupported primitive type " + std::to_string(primitive));
    }
    // Only int32 arrays keep their values. Another array is stepped over and stored as monostate,
    // so its id exists for the duplicate check, while ResolveValue refuses it as a target.
    if (primitive != static_cast<uint8_t>(PrimitiveType::Int32)) {
        return ReadElements(static_cast<size_t>(length),
                            {BinaryType::Primitive, static_cast<PrimitiveType>(primitive)}, 0) &&
               AddObject(id, std::monostate{});
    }
    std::vector<int32_t> values;
    if (!mIn.ReadInt32Array(values, static_cast<size_t>(length))) {
        return Fail("truncated array of " + std::to_string(length) + " values");
    }
    return AddObject(id, std::move(values));
}

bool Reader::ReadObjectArray(int32_t& id, size_t depth) {
    int32_t length = 0;
    // Object and string arrays share this path, as the elements of both are records. Objects
    // inside are stored under their own ids; the array itself keeps no contents.
    return ReadObjectId(id) && ReadArrayLength(length) &&
           ReadElements(static_cast<size_t>(length), {BinaryType::Object}, depth) &&
           AddObject(id, std::monostate{});
}

bool Reader::ReadBinaryArray(int32_t& id, size_t depth) {
    // The highest rank a .NET array can have.
    constexpr int32_t MAX_RANK = 32;
    uint8_t shape = 0;
    int32_t rank = 0;
    if (!ReadObjectId(id) || !mIn.ReadByte(shape) || !mIn.ReadInt32(rank)) {
        return Fail("truncated array record");
    }
    // Shapes 3 to 5 carry lower bounds after the lengths.
    if (shape > 5 || rank < 1 || rank > MAX_RANK) {
        return Fail("bad array shape " + std::to_string(shape) + " of rank " +
                    std::to_string(rank));
    }
    size_t count = 1;
    for (int32_t i = 0; i < rank; ++i) {
        int32_t length = 0;
        if (!ReadArrayLength(length)) {
            return false;
        }
        // Neither factor exceeds mMaxArrayLength, so with the default 16384 the product is at most
        // 2^28 and cannot wrap before the check. A zero length makes the count 0, and no elements
        // are read.
        count *= static_cast<size_t>(length);
        if (count > mLimits.mMaxArrayLength) {
            return Fail("array of more than " + std::to_string(mLimits.mMaxArrayLength) +
                        " elements");
        }
    }
    std::span<const uint8_t> lowerBounds;
    // One int32 lower bound for each dimension, read only to pass it.
    if (shape >= 3 && !mIn.ReadBytes(lowerBounds, static_cast<size_t>(rank) * 4)) {
        return Fail("truncated array record");
    }
    uint8_t kind = 0;
    if (!mIn.ReadByte(kind)) {
        return Fail("truncated array record");
    }
    StreamType type{static_cast<BinaryType>(kind)};
    const std::string what = "array " + std::to_string(id);
    return ReadStreamTypeInfo(type, {what}) && ReadElements(count, type, depth) &&
           AddObject(id, std::monostate{});
}

// Steps over the elements, overwriting one scratch value, since these arrays are not handed out.
// Objects written inside still go through ReadObject, so references to them from elsewhere
// resolve.
bool Reader::ReadElements(size_t count, const StreamType& type, size_t depth) {
    const Where where{"array element"};
    PendingValue ignored;
    size_t nullRun = 0;
    for (size_t i = 0; i < count; ++i) {
        if (type.mKind == BinaryType::Primitive) {
            if (!ReadPrimitive(type.mPrimitive, ignored, where)) {
                return false;
            }
        } else if (nullRun > 0) {
            --nullRun;
        } else if (!ReadReferenceValue(ignored, nullRun, count - i, where, depth)) {
            return false;
        }
    }
    return true;
}

// Works only after ReadAll, as the root may stand anywhere in the stream. The pointer leads into
// mObjects, which must not grow while it is used.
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
    // A referring member is a string or an int32 array here: primitives never get the Reference
    // kind, and both ReadRoot overloads keep unsupported types from coming this far.
    const bool wantString = layout.mTypes[index] == MemberType::String;
    // The other kinds of object are never what a save member wants.
    const bool isString = std::holds_alternative<std::string>(*target);
    const bool isArray = std::holds_alternative<std::vector<int32_t>>(*target);
    // Tests what the target really is against the declared type, so the std::get calls below
    // cannot throw.
    if (wantString ? !isString : !isArray) {
        return Fail("member " + name() + " refers to object " + std::to_string(id) +
                    " of another kind");
    }
    // A moved-from object still passes the kind check, so this search has to come before the move;
    // otherwise a second member with the same id would get what the move left.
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
    // Keeps the address of the caller's value, which has to stay in place until the last member is
    // resolved.
    taken.emplace_back(id, &out);
    return true;
}

}  // namespace nrbf
