/*
 * Evaluates expressions to text, and tells what counts as true or as a name.
 */
#pragma once

#include "baker/language/variables.h"

namespace tt::bake {

std::string evaluate_expression(std::string_view expression, const Variables& variables);

bool is_true(std::string_view value);
bool is_name_letter(char letter);

}  // namespace tt::bake
