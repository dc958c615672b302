#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/expression.h"

namespace tessaron {
namespace {

// The evaluator keeps the tokens of texts it has seen; a text edited in place between records
// must still be read as it stands now.
TEST(ExpressionReuse, TextEditedInPlaceGivesTheNewResult) {
    FieldTable fields;
    fields[1] = Value::Text("5");
    std::string expression = "field(1)*2";
    Value result;
    ASSERT_TRUE(EvalExpression(expression, fields, result));
    EXPECT_EQ(result.AsDouble(), 10);

    expression.back() = '3';  // same length, same storage
    ASSERT_TRUE(EvalExpression(expression, fields, result));
    EXPECT_EQ(result.AsDouble(), 15);

    expression = "field(1)*";  // now incomplete
    EXPECT_FALSE(EvalExpression(expression, fields, result));
}

TEST(ExpressionReuse, ManyTextsInTurnEachKeepTheirOwnResult) {
    FieldTable fields;
    fields[1] = Value::Text("7");
    std::vector<std::string> texts;
    texts.reserve(300);
    for (int i = 0; i < 300; ++i) texts.push_back("field(1)+" + std::to_string(i));
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < 300; ++i) {
            Value result;
            ASSERT_TRUE(EvalExpression(texts[static_cast<size_t>(i)], fields, result));
            EXPECT_EQ(result.AsDouble(), 7 + i) << texts[static_cast<size_t>(i)];
        }
    }
}

}  // namespace
}  // namespace tessaron
