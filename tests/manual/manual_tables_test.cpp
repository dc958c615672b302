// The manual's tables of math expressions and formats are run through the evaluator and the
// formatter: every example gives what the manual says, and every function, operator, named
// format and format token the program knows has an example.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/expression.h"
#include "engine/expression_functions.h"
#include "engine/format.h"

namespace tessaron {
namespace {

// One cell: its first code span, or none (the cell's plain text is kept besides).
struct Cell {
    std::optional<std::string> Code;
    std::string Text;
};

struct Row {
    std::string Page;
    int Line = 0;
    std::vector<Cell> Cells;
};

// A table of a page whose header names its columns.
struct Table {
    std::vector<std::string> Header;
    std::vector<Row> Rows;
};

std::string Trim(const std::string& s) {
    const size_t b = s.find_first_not_of(' ');
    if (b == std::string::npos) return {};
    return s.substr(b, s.find_last_not_of(' ') - b + 1);
}

// The cells of a table line. A "|" inside a code span does not split.
std::vector<std::string> SplitRow(const std::string& line) {
    std::vector<std::string> cells;
    std::string cell;
    bool code = false;
    for (size_t i = 1; i < line.size(); ++i) {
        const char c = line[i];
        if (c == '`') code = !code;
        if (c == '|' && !code) {
            cells.push_back(Trim(cell));
            cell.clear();
        } else {
            cell += c;
        }
    }
    return cells;
}

Cell ParseCell(const std::string& text) {
    Cell cell;
    cell.Text = text;
    const size_t open = text.find('`');
    if (open == std::string::npos) return cell;
    size_t ticks = 1;
    while (open + ticks < text.size() && text[open + ticks] == '`') ++ticks;
    const std::string fence(ticks, '`');
    const size_t close = text.find(fence, open + ticks);
    if (close == std::string::npos) return cell;
    std::string code = text.substr(open + ticks, close - open - ticks);
    // A code span that starts and ends with a blank loses one blank at each end.
    if (code.size() >= 2 && code.front() == ' ' && code.back() == ' ' &&
        code.find_first_not_of(' ') != std::string::npos)
        code = code.substr(1, code.size() - 2);
    cell.Code = code;
    return cell;
}

std::vector<Table> TablesOf(const std::string& page) {
    std::ifstream in(std::string(TESSARON_SOURCE_DIR) + "/docs/manual/" + page);
    EXPECT_TRUE(in) << page;
    std::vector<Table> tables;
    std::string line;
    int number = 0;
    bool inTable = false;
    while (std::getline(in, line)) {
        ++number;
        if (line.empty() || line[0] != '|') {
            inTable = false;
            continue;
        }
        const std::vector<std::string> cells = SplitRow(line);
        if (!inTable) {
            tables.push_back({cells, {}});
            inTable = true;
            continue;
        }
        if (cells.empty() || cells[0].find("---") == 0) continue;
        Row row{page, number, {}};
        for (const std::string& c : cells) row.Cells.push_back(ParseCell(c));
        tables.back().Rows.push_back(row);
    }
    return tables;
}

// The rows of the tables of `page` whose header begins with `columns`.
std::vector<Row> RowsOf(const std::string& page, const std::vector<std::string>& columns) {
    std::vector<Row> rows;
    for (const Table& t : TablesOf(page)) {
        if (t.Header.size() < columns.size() || !std::equal(columns.begin(), columns.end(), t.Header.begin()))
            continue;
        rows.insert(rows.end(), t.Rows.begin(), t.Rows.end());
    }
    return rows;
}

std::string Where(const Row& row) { return row.Page + ":" + std::to_string(row.Line); }

std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// The fields the expression examples read, as the page says.
FieldTable ExampleFields() {
    FieldTable fields;
    fields[1] = Value::Text("12.5");
    fields[2] = Value::Text("3");
    fields[3] = Value::Text("  -7 kg");
    fields[4] = Value::Text("1F");
    return fields;
}

TEST(ManualTables, EveryMathExpressionExampleGivesWhatThePageSays) {
    const std::vector<Row> rows = RowsOf("expressions.md", {"Expression", "Result"});
    ASSERT_GE(rows.size(), 40u);
    for (const Row& row : rows) {
        ASSERT_TRUE(row.Cells[0].Code) << Where(row) << ": the expression is not in a code span";
        FieldTable fields = ExampleFields();
        RandomState random;
        EvalContext context;
        context.Random = &random;
        Value result;
        const bool ok = EvalExpression(*row.Cells[0].Code, fields, result, context);
        if (!row.Cells[1].Code) {
            EXPECT_FALSE(ok) << Where(row) << ": " << *row.Cells[0].Code << " is said to be refused";
            continue;
        }
        EXPECT_TRUE(ok) << Where(row) << ": " << *row.Cells[0].Code;
        EXPECT_EQ(result.ToText(), *row.Cells[1].Code) << Where(row) << ": " << *row.Cells[0].Code;
    }
}

TEST(ManualTables, EveryFunctionAndOperatorHasAnExample) {
    std::string all;
    for (const Row& row : RowsOf("expressions.md", {"Expression", "Result"}))
        if (row.Cells[0].Code) all += " " + Lower(*row.Cells[0].Code) + " ";
    for (std::string_view name : ExpressionFunctionNames())
        EXPECT_NE(all.find(std::string(name) + "("), std::string::npos) << "no example of " << name << "()";
    // Every operator the evaluator reads; the words stand between blanks in the examples.
    for (const char* op : {"^",  "*",  "/",     "\\",    "+",    "-",     "=",     "<>",    "<",    ">",
                           "<=", ">=", " mod ", " and ", " or ", " xor ", " eqv ", " imp ", "not ", "&h"})
        EXPECT_NE(all.find(op), std::string::npos) << "no example of the operator " << op;
}

TEST(ManualTables, EveryFormatExampleGivesWhatThePageSays) {
    const std::vector<Row> rows = RowsOf("formats.md", {"Value", "Format", "Result"});
    ASSERT_GE(rows.size(), 40u);
    for (const Row& row : rows) {
        ASSERT_TRUE(row.Cells[0].Code && row.Cells[1].Code) << Where(row);
        const std::string expected = row.Cells[2].Code.value_or("");
        EXPECT_EQ(FormatValue(Value::Text(*row.Cells[0].Code), *row.Cells[1].Code, FormatLocale::Dot()),
                  expected)
            << Where(row) << ": " << *row.Cells[0].Code << " under " << *row.Cells[1].Code;
    }
}

// The moment the date and time examples show.
LocalDateTime ExampleMoment() {
    LocalDateTime t;
    t.Year = 2026;
    t.Month = 12;
    t.Day = 18;
    t.Hour = 15;
    t.Minute = 4;
    t.Second = 5;
    return t;
}

TEST(ManualTables, EveryDateFormatExampleGivesWhatThePageSays) {
    std::vector<Row> rows = RowsOf("formats.md", {"Format", "Result"});
    const std::vector<Row> more = RowsOf("date-time.md", {"Format", "Result"});
    rows.insert(rows.end(), more.begin(), more.end());
    ASSERT_GE(rows.size(), 25u);
    for (const Row& row : rows) {
        ASSERT_TRUE(row.Cells[0].Code) << Where(row);
        EXPECT_EQ(FormatDateTime(ExampleMoment(), *row.Cells[0].Code, FormatLocale::Dot()),
                  row.Cells[1].Code.value_or(""))
            << Where(row) << ": " << *row.Cells[0].Code;
    }
}

TEST(ManualTables, EveryNamedFormatAndFormatTokenHasAnExample) {
    std::vector<std::string> formats;
    for (const Row& row : RowsOf("formats.md", {"Value", "Format", "Result"}))
        if (row.Cells[1].Code) formats.push_back(*row.Cells[1].Code);
    for (const Row& row : RowsOf("formats.md", {"Format", "Result"}))
        if (row.Cells[0].Code) formats.push_back(*row.Cells[0].Code);
    auto shown = [&](const std::string& token, bool whole) {
        return std::any_of(formats.begin(), formats.end(), [&](const std::string& f) {
            return whole ? Lower(f) == Lower(token) : f.find(token) != std::string::npos;
        });
    };
    for (std::string_view name : NamedFormatNames())
        EXPECT_TRUE(shown(std::string(name), true)) << "no example of the named format " << name;
    // Number, text and date tokens; a longer token's example does not count for a shorter one,
    // so each is looked for as it stands between other characters of its examples.
    for (const char* token :
         {"0",    "#",     ".",     ",",     "%",    "E+",    "E-",     "e+",   "e-",  "\\", "\"", ";",
          "@",    "&",     "<",     ">",     "!",    "ddddd", "dddddd", "dddd", "ddd", "dd", "ww", "w",
          "mmmm", "mmm",   "mm",    "q",     "yyyy", "yy",    "y",      "hh",   "h",   "nn", "n",  "ss",
          "s",    "ttttt", "AM/PM", "am/pm", "A/P",  "a/p",   "AMPM",   "c",    "/",   ":"})
        EXPECT_TRUE(shown(token, false)) << "no example of the format token " << token;
}

}  // namespace
}  // namespace tessaron
