// Splits a math expression into tokens: numbers, identifiers, keywords and operators.
#pragma once

#include <string_view>

namespace tessaron {

enum class TokenKind {
    End,
    Num,
    Id,
    And,
    Eqv,
    Imp,
    Mod,
    Not,
    Or,
    Xor,
    AmpH,
    Less,
    Greater,
    LessEqual,
    NotEqual,
    GreaterEqual,
    ShiftRight,  // ">>": no operator; it ends the expression as trailing text
    Char,        // any other single character, held in Token::Ch
};

struct Token {
    TokenKind Kind = TokenKind::End;
    char Ch = 0;
    std::string_view Text;  // the characters of the token, as written
};

class ExpressionTokenizer {
public:
    explicit ExpressionTokenizer(std::string_view input) : rest_(input) {}
    Token Next();

private:
    std::string_view rest_;
};

}  // namespace tessaron
