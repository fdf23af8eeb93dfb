/*
 * Tests how a class schema is matched against a decoded record. Match checks the class name and
 * member types and fills a list that maps schema positions to record positions, or returns false
 * with an error text. The tests cover reordered and extra members, misfits, and a missing member.
 */
#include <gtest/gtest.h>

#include "nrbf/ClassSchema.h"

namespace {

const nrbf::ClassSchema SCHEMA{"R",
                               {{"name", nrbf::MemberType::String},
                                {"count", nrbf::MemberType::Int32},
                                {"list", nrbf::MemberType::Int32Array}}};

// The default class name is the schema's own, so a test that leaves it out can fail on members
// alone.
nrbf::ClassRecord Record(std::vector<nrbf::Member> members, std::string className = "R") {
    return {std::move(className), "L", std::move(members)};
}

TEST(ClassSchemaTest, MatchesInDeclaredOrderAndToleratesExtras) {
    const nrbf::ClassRecord record = Record({{"list", nrbf::MemberType::Int32Array, {}},
                                             {"extra", nrbf::MemberType::Bool, true},
                                             {"count", nrbf::MemberType::Int32, int32_t{3}},
                                             {"name", nrbf::MemberType::String, std::string("n")}});
    std::vector<size_t> order;
    std::string error;
    ASSERT_TRUE(SCHEMA.Match(record, order, error)) << error;
    // Entry i is where the schema's member i sits in the record: name at 3, count at 2, list at 0.
    // The extra member at 1 appears nowhere.
    EXPECT_EQ(order, (std::vector<size_t>{3, 2, 0}));
}

TEST(ClassSchemaTest, RefusesWhatDoesNotFit) {
    const nrbf::Member name{"name", nrbf::MemberType::String, std::string("n")};
    const nrbf::Member count{"count", nrbf::MemberType::Int32, int32_t{3}};
    const nrbf::Member list{"list", nrbf::MemberType::Int32Array, {}};
    const nrbf::Member countAsBool{"count", nrbf::MemberType::Bool, true};
    // Each record has a single misfit, so the expected message can have just one cause.
    const struct {
        nrbf::ClassRecord mRecord;
        const char* mError;
    } cases[] = {
        {Record({name, count, list}, "Other"), "class 'Other', expected 'R'"},
        {Record({name, countAsBool, list}), "member 'count' is bool, expected int32"},
    };
    for (const auto& c : cases) {
        std::vector<size_t> order;
        std::string error;
        EXPECT_FALSE(SCHEMA.Match(c.mRecord, order, error));
        // Searches for a part of the text, so Match may add detail around it.
        EXPECT_EQ(error.find(c.mError) != std::string::npos, true) << error;
    }
}

TEST(ClassSchemaTest, LeavesAMissingMemberToItsDefault) {
    const nrbf::Member name{"name", nrbf::MemberType::String, std::string("n")};
    const nrbf::Member list{"list", nrbf::MemberType::Int32Array, {}};
    std::vector<size_t> order;
    std::string error;
    ASSERT_TRUE(SCHEMA.Match(Record({list, name}), order, error)) << error;
    // A missing member does not fail the match. Its slot holds the MISSING marker, which has to be
    // tested for before the entry is used as an index.
    EXPECT_EQ(order, (std::vector<size_t>{1, nrbf::ClassSchema::MISSING, 0}));
}

}  // namespace
