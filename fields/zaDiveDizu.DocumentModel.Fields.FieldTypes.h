#pragma once

// Every field type the engine calculates, registered by name with the calculator service.

void RegisterBuiltInFieldTypes();
