#include "engine/expression_tokenizer.h"

namespace tessaron {

namespace {

char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsLetter(char c) { return Lower(c) >= 'a' && Lower(c) <= 'z'; }

bool EqualsLower(std::string_view text, std::string_view word) {
    if (text.size() != word.size()) return false;
    for (size_t i = 0; i < text.size(); ++i)
        if (Lower(text[i]) != word[i]) return false;
    return true;
}

TokenKind KeywordOf(std::string_view text) {
    switch (text.size()) {
        case 2:
            if (EqualsLower(text, "or")) return TokenKind::Or;
            if (EqualsLower(text, "&h")) return TokenKind::AmpH;
            break;
        case 3:
            if (EqualsLower(text, "and")) return TokenKind::And;
            if (EqualsLower(text, "eqv")) return TokenKind::Eqv;
            if (EqualsLower(text, "imp")) return TokenKind::Imp;
            if (EqualsLower(text, "mod")) return TokenKind::Mod;
            if (EqualsLower(text, "not")) return TokenKind::Not;
            if (EqualsLower(text, "xor")) return TokenKind::Xor;
            break;
        default:
            break;
    }
    return TokenKind::Id;
}

}  // namespace

Token ExpressionTokenizer::Next() {
    size_t i = 0;
    while (i < rest_.size() && (rest_[i] == ' ' || rest_[i] == '\t' || rest_[i] == '\r' || rest_[i] == '\n'))
        ++i;
    rest_.remove_prefix(i);
    Token t;
    if (rest_.empty()) return t;

    char c = rest_[0];
    size_t n = 1;
    if (IsDigit(c) || c == '.') {
        while (n < rest_.size() && (IsDigit(rest_[n]) || rest_[n] == '.')) ++n;
        t.Kind = TokenKind::Num;
    } else if (IsLetter(c) || c == '_' || c == '&') {
        while (n < rest_.size() &&
               (IsLetter(rest_[n]) || IsDigit(rest_[n]) || rest_[n] == '&' || rest_[n] == '_'))
            ++n;
        t.Kind = KeywordOf(rest_.substr(0, n));
    } else if (c == '<' || c == '>') {
        char d = rest_.size() > 1 ? rest_[1] : 0;
        t.Kind = c == '<' ? TokenKind::Less : TokenKind::Greater;
        if (d == '=') {
            n = 2;
            t.Kind = c == '<' ? TokenKind::LessEqual : TokenKind::GreaterEqual;
        } else if (d == '>') {
            n = 2;
            t.Kind = c == '<' ? TokenKind::NotEqual : TokenKind::ShiftRight;
        }
    } else {
        t.Kind = TokenKind::Char;
        t.Ch = c;
    }
    t.Text = rest_.substr(0, n);
    rest_.remove_prefix(n);
    return t;
}

}  // namespace tessaron
