#include "engine/expression_tree.h"

#include "engine/expression_functions.h"
#include "engine/expression_grammar.h"

namespace tessaron {

namespace {

bool IsRnd(std::string_view name) {
    return name.size() == 3 && (name[0] | 0x20) == 'r' && (name[1] | 0x20) == 'n' && (name[2] | 0x20) == 'd';
}

bool IsField(std::string_view name) {
    constexpr std::string_view field = "field";
    if (name.size() != field.size()) return false;
    for (size_t i = 0; i < field.size(); ++i)
        if ((name[i] | 0x20) != field[i]) return false;
    return true;
}

}  // namespace

// Follows the evaluator's recursive descent step by step; any step at which the evaluator
// would report a syntax problem gives up the tree.
class ExpressionTree::Builder {
public:
    Builder(const std::vector<Token>& tokens, ExpressionTree& tree) : next_(tokens.data()), tree_(tree) {}

    bool Run() {
        Next();
        if (tok_.Kind == TokenKind::End) return false;
        tree_.root_ = Level(1);
        return ok_ && tok_.Kind == TokenKind::End;
    }

private:
    void Next() {
        tok_ = *next_;
        if (tok_.Kind != TokenKind::End) ++next_;
    }

    int Add(Node node, Value constant = {}) {
        tree_.nodes_.push_back(node);
        tree_.values_.push_back(std::move(constant));
        return static_cast<int>(tree_.nodes_.size()) - 1;
    }

    int Fail() {
        ok_ = false;
        return -1;
    }

    int Unary(Op what, int operandLevel) {
        Next();
        Node node;
        node.What = what;
        node.Left = Level(operandLevel);
        return Add(node);
    }

    int Level(int level) {
        struct DepthGuard {
            int& Depth;
            explicit DepthGuard(int& d) : Depth(++d) {}
            ~DepthGuard() { --Depth; }
        } guard(depth_);
        if (depth_ > MaxExpressionDepth) return Fail();
        int left = -1;
        switch (tok_.Kind) {
            case TokenKind::Num: {
                const auto number = NumberTokenValue(tok_.Text);
                Next();
                if (!number) return Fail();
                left = Add(Node{}, Value::Double(*number));
                break;
            }
            case TokenKind::AmpH:
                left = Unary(Op::AmpH, 11);
                break;
            case TokenKind::Not:
                left = Unary(Op::Not, 6);
                break;
            case TokenKind::Id: {
                const std::string_view name = tok_.Text;
                Next();
                if (!IsChar(tok_, '(') || !IsFunctionName(name) || IsRnd(name)) return Fail();
                Next();
                const int argument = Level(1);
                if (!ok_ || !IsChar(tok_, ')')) return Fail();
                Next();
                Node node;
                node.What = Op::Function;
                node.Name = name;
                node.Left = argument;
                // field(n) of a number n in range reads the slot itself, as the function would.
                const Node& arg = tree_.nodes_[static_cast<size_t>(argument)];
                if (IsField(name) && arg.What == Op::Number) {
                    const auto index = RoundToLong(tree_.values_[static_cast<size_t>(argument)].AsDouble());
                    if (index && *index >= 0 && *index < FieldTable::Slots) {
                        node.What = Op::Field;
                        node.Slot = *index;
                    }
                }
                left = Add(node);
                break;
            }
            case TokenKind::Char:
                if (tok_.Ch == '-') {
                    left = Unary(Op::Negate, 11);
                    break;
                }
                if (tok_.Ch == '(') {
                    Next();
                    left = Level(1);
                    if (!ok_ || !IsChar(tok_, ')')) return Fail();
                    Next();
                    break;
                }
                return Fail();
            default:
                return Fail();
        }

        while (ok_) {
            BinaryOp op{};
            const int opLevel = OperatorLevel(tok_, op);
            if (opLevel <= level) break;
            Next();
            Node node;
            node.What = Op::Binary;
            node.Binary = op;
            node.Left = left;
            node.Right = Level(opLevel);
            left = Add(node);
        }
        return ok_ ? left : -1;
    }

    const Token* next_;
    Token tok_;
    bool ok_ = true;
    int depth_ = 0;
    ExpressionTree& tree_;
};

std::unique_ptr<ExpressionTree> ExpressionTree::Build(const std::vector<Token>& tokens) {
    auto tree = std::unique_ptr<ExpressionTree>(new ExpressionTree());
    if (!Builder(tokens, *tree).Run()) return nullptr;
    return tree;
}

bool ExpressionTree::Evaluate(const FieldTable& fields, const EvalContext& ctx, Value& result) const {
    const Value* value = Eval(root_, fields, ctx);
    if (!value) return false;
    result = *value;
    return true;
}

// The node's value (a field slot, a constant or the node's own result), null on a fault.
const Value* ExpressionTree::Eval(int index, const FieldTable& fields, const EvalContext& ctx) const {
    const auto u = static_cast<size_t>(index);
    const Node& node = nodes_[u];
    Value& out = values_[u];
    const char sep = ctx.DecimalSeparator;
    switch (node.What) {
        case Op::Number:
            return &out;
        case Op::Field:
            return &fields[node.Slot];
        case Op::Function: {
            const Value* argument = Eval(node.Left, fields, ctx);
            if (!argument || ApplyFunction(node.Name, *argument, fields, ctx, out) != FunctionResult::Ok)
                return nullptr;
            return &out;
        }
        case Op::AmpH: {
            const Value* operand = Eval(node.Left, fields, ctx);
            if (!operand) return nullptr;
            std::string text = "&h";
            text += operand->ToText();
            text += '&';
            out = Value::Double(LeadingNumberValue(text));
            return &out;
        }
        case Op::Not:
        case Op::Negate: {
            const Value* operand = Eval(node.Left, fields, ctx);
            if (!operand) return nullptr;
            auto r = node.What == Op::Not ? LogicalNot(*operand, sep) : Negate(*operand, sep);
            if (!r) return nullptr;
            out = std::move(*r);
            return &out;
        }
        case Op::Binary: {
            const Value* left = Eval(node.Left, fields, ctx);
            if (!left) return nullptr;
            const Value* right = Eval(node.Right, fields, ctx);
            if (!right) return nullptr;
            auto r = ApplyBinary(node.Binary, *left, *right, sep);
            if (!r) return nullptr;
            out = std::move(*r);
            return &out;
        }
    }
    return nullptr;
}

}  // namespace tessaron
