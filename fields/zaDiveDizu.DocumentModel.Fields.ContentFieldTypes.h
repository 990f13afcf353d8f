#pragma once

// The field types that show content of the document or its data: IF, DOCVARIABLE,
// HYPERLINK, MERGEFIELD, SEQ, TC and PAGEREF.

// Registers them with the calculator service.
void RegisterContentFieldTypes();
