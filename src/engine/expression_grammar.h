// What the evaluator and the expression tree share of the grammar: the binding level of each
// binary operator and the value of a number token.
#pragma once

#include <charconv>
#include <optional>
#include <string_view>

#include "engine/expression_operators.h"
#include "engine/expression_tokenizer.h"

namespace tessaron {

// Nesting deeper than this (a pathological run of "(" or "-") fails instead of exhausting the
// stack.
constexpr int MaxExpressionDepth = 256;

// Binding level of a binary operator token, 0 for a token that is no operator.
// Inlined into the evaluator, whose every step runs it (as are the number and name lookups).
[[gnu::always_inline]] inline int OperatorLevel(const Token& t, BinaryOp& op) {
    switch (t.Kind) {
        case TokenKind::Char:
            switch (t.Ch) {
                case '^':
                    op = BinaryOp::Pow;
                    return 12;
                case '*':
                    op = BinaryOp::Mul;
                    return 11;
                case '/':
                    op = BinaryOp::Div;
                    return 11;
                case '\\':
                    op = BinaryOp::IntDiv;
                    return 10;
                case '+':
                    op = BinaryOp::Add;
                    return 8;
                case '-':
                    op = BinaryOp::Sub;
                    return 8;
                case '=':
                    op = BinaryOp::Eq;
                    return 7;
                default:
                    return 0;
            }
        case TokenKind::Mod:
            op = BinaryOp::Mod;
            return 9;
        case TokenKind::Less:
            op = BinaryOp::Lt;
            return 7;
        case TokenKind::Greater:
            op = BinaryOp::Gt;
            return 7;
        case TokenKind::NotEqual:
            op = BinaryOp::Ne;
            return 7;
        case TokenKind::LessEqual:
            op = BinaryOp::Le;
            return 7;
        case TokenKind::GreaterEqual:
            op = BinaryOp::Ge;
            return 7;
        case TokenKind::And:
            op = BinaryOp::And;
            return 6;
        case TokenKind::Or:
            op = BinaryOp::Or;
            return 5;
        case TokenKind::Xor:
            op = BinaryOp::Xor;
            return 4;
        case TokenKind::Eqv:
            op = BinaryOp::Eqv;
            return 3;
        case TokenKind::Imp:
            op = BinaryOp::Imp;
            return 2;
        default:
            return 0;
    }
}

// A number token holds only digits and points; its value is the leading number of the text
// (1.2.3 is 1.2, 1..2 is 1). Nullopt when it lies beyond the double range; digits too small
// for it read as 0.
[[gnu::always_inline]] inline std::optional<double> NumberTokenValue(std::string_view text) {
    if (text.size() <= 9) {  // small integers, the usual case
        int v = 0;
        size_t i = 0;
        for (; i < text.size() && text[i] != '.'; ++i) v = v * 10 + (text[i] - '0');
        if (i == text.size()) return v;
    }
    size_t n = 0;
    bool point = false;
    while (n < text.size() && (text[n] != '.' || !point)) {
        if (text[n] == '.') point = true;
        ++n;
    }
    double v = 0;
    auto r = std::from_chars(text.data(), text.data() + n, v, std::chars_format::fixed);
    if (r.ec == std::errc::result_out_of_range) {
        const size_t point = text.substr(0, n).find('.');
        if (text.substr(0, point).find_first_not_of('0') != std::string_view::npos) return std::nullopt;
        return 0.0;
    }
    if (r.ec != std::errc()) return 0;
    return v;
}

inline bool IsChar(const Token& t, char c) { return t.Kind == TokenKind::Char && t.Ch == c; }

}  // namespace tessaron
