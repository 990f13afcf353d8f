#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Numbers in machine text: file formats, PDF operators, CSS, settings files. Always "."
// as the decimal point and no grouping, whatever locale the process runs in: a host's
// setlocale changes the printf and strtod families, never these.

// As printf's "%.*f", "%.*e" and "%.*g" in the C locale.
std::string MachineFixed(double AValue, int APrecision);
std::string MachineScientific(double AValue, int APrecision);
std::string MachineGeneral(double AValue, int APrecision);
// The shortest text that reads back as the same value ("0.05" for 0.05f).
std::string MachineShortest(double AValue);
std::string MachineShortest(float AValue);

// As strtod in the C locale: optional blanks, a sign, digits with "." and an exponent,
// or "inf"/"nan"; the longest such prefix is read. ALength receives the characters
// read, 0 when AText does not start with a number (the result is then 0).
double ParseMachineNumber(std::string_view AText, size_t* ALength = nullptr);
