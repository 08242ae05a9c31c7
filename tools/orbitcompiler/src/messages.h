// The catalogue texts this compiler prints (code and message, without the
// position prefix). They must match the output pane's catalogue character
// for character.
#pragma once

namespace orbit::msg {

struct Message {
    const char *code;
    const char *text;
};

constexpr Message ConstantTooLarge{"C0001", "Constant '%s' too large for type '%s'."};
constexpr Message NotAComponent{"C0004", "'%s' is not a component of '%s'."};
constexpr Message AddressOverflow{"C0005", "Constant overflow in address '%s'."};
constexpr Message Expected{"C0006", "'%s' expected instead of '%s'."};
constexpr Message ExpressionExpected{"C0007", "Expression expected instead of '%s'."};
constexpr Message UnexpectedToken{"C0009", "Unexpected token '%s' found."};
constexpr Message UnexpectedEof{"C0010", "Unexpected end-of-file '%s' found."};
constexpr Message NoCaseLabel{"C0011", "No 'CASE' label found."};
constexpr Message NotAssignable{"C0018", "'%s' is not a valid assignment target."};
constexpr Message NotAStatement{"C0020", "'%s' is no valid statement."};
constexpr Message IdentifierExpected{"C0026", "Identifier expected instead of '%s'."};
constexpr Message TypeExpected{"C0031", "Type definition expected instead of '%s'."};
constexpr Message CannotConvert{"C0032", "Cannot convert type '%s' to type '%s'."};
constexpr Message NotCallable{"C0035", "Program name, function or function block instance expected instead of '%s'."};
constexpr Message NoInput{"C0037", "'%s' is no input of '%s'."};
constexpr Message NoOutput{"C0038", "'%s' is no output of '%s'."};
constexpr Message InOutMissing{"C0039", "VAR_IN_OUT '%s' must be assigned in call of '%s'."};
constexpr Message InOutNeedsVariable{"C0041", "VAR_IN_OUT parameter '%s' of '%s' needs variable with write access as input."};
constexpr Message NotDefined{"C0046", "Identifier '%s' not defined."};
constexpr Message NoIndexing{"C0047", "Cannot apply indexing with '[]' to an expression of type '%s'."};
constexpr Message IndexCount{"C0048", "Array requires exact '%s' indexes."};
constexpr Message IndexRange{"C0049", "The constant index '%s' is not within the range from '%s' to '%s'."};
constexpr Message NotStructured{"C0062", "'%s' is no structured variable."};
constexpr Message DerefNeedsPointer{"C0064", "Dereferencing requires a pointer."};
constexpr Message CannotCompare{"C0066", "Cannot compare type '%s' with type '%s'."};
constexpr Message OperatorNotPossible{"C0072", "Operator '%s' is not possible on type '%s'."};
constexpr Message TooManyInitializers{"C0075", "Too many initializers for the array."};
constexpr Message UnknownType{"C0077", "Unknown type: '%s'."};
constexpr Message DataRecursion{"C0101", "Data recursion: '%s'."};
constexpr Message NoEnclosingLoop{"C0132", "No enclosing loop of which to '%s'."};
constexpr Message Ambiguous{"C0136", "Ambiguous use of name '%s'."};
constexpr Message DuplicateLocal{"C0142", "A local variable named '%s' is already defined in '%s'."};
constexpr Message NotConstantBorder{"C0161", "Border '%s' of array is no constant value."};
constexpr Message FunctionNotInstance{"C0177", "'%s' is of type 'FUNCTION' and cannot be instantiated."};
constexpr Message SemicolonExpected{"C0189", "';' expected instead of '%s'."};
constexpr Message SignChange{"C0195", "Implicit conversion from a signed type '%s' to an unsigned type '%s' : possible change of sign."};
constexpr Message InOutTypeMismatch{"C0201", "Type '%s' is not equal to type '%s' of the VAR_IN_OUT '%s'."};
constexpr Message ModNotReal{"C0208", "'MOD' is not defined for 'REAL'."};
constexpr Message CaseDuplicate{"C0216", "Case label duplicate."};
constexpr Message CaseLabelConstant{"C0218", "Case label requires a literal or symbolic integer constant."};
constexpr Message AddressMalformed{"C0221", "Direct address '%s' malformed."};
constexpr Message CallRecursion{"C0224", "Call recursion: %s"};
constexpr Message ConstantWithoutInit{"C0228", "No initial value for constant variable '%s'."};
constexpr Message ExternalWrongType{"C0236", "Wrong type definition for VAR_EXTERNAL '%s'."};
constexpr Message ExternalNoGlobal{"C0237", "No global definition found for VAR_EXTERNAL '%s'."};
constexpr Message ExternalInit{"C0238", "No initial value allowed for VAR_EXTERNAL '%s'."};
constexpr Message BoolExpected{"C0402", "'BOOL' Expression expected instead of '%s'."};
constexpr Message InvalidValue{"C0403", "'%s' is not a valid value."};
constexpr Message InvalidSize{"C0411", "'%s' is not a valid size."};
constexpr Message UnknownSyntax{"C0419", "unknown syntax error."};
constexpr Message DuplicateParameter{"C0422", "Duplicate parameter '%s' when invoking %s '%s'."};
constexpr Message InvalidParameter{"C0423", "Invalid parameter '%s' when invoking %s '%s'."};
constexpr Message InvalidParameters{"C0431", "Invalid parameters when invoking %s '%s'."};
constexpr Message AmbiguousEnum{"C0443", "Ambiguous enumerate value or Variable not declared in this scope."};
constexpr Message DuplicateEnum{"C0465", "Duplicate identifier in enumerated data type."};
constexpr Message ControlVariableAssign{"C0467", "Assignment to %s control variable is not allowed."};
constexpr Message CircularPou{"C0470", "POU (%s) contains a self-reference and/or belongs in a circular referencing loop."};
constexpr Message SubrangeOrder{"C0471", "Subrange has lower limit (%s) larger than upper limit (%s)."};
constexpr Message TooManyElements{"C0472", "Number of elements in array subrange exceeds maximum number of elements (%s)."};
constexpr Message SmWrite{"C0476", "SM area does not allow writing."};
constexpr Message DivisionByZero{"C0477", "Division by 0."};
constexpr Message IWrite{"C0480", "I area does not allow writing."};
constexpr Message UnrecognizedPragma{"C10001", "Unrecognized pragma."};

} // namespace orbit::msg
