#pragma once

// The inner control's command table: which class the control creates for an identifier.

#include <cstddef>
#include <map>
#include <memory>
#include <span>
#include <string_view>

class IzaDiveDizuControl;
class TdxControlCommand;
struct TdxControlCommandClass;
enum class TzaDiveDizuCommandId : uint16_t;

class TdxCommandTable {
public:
  // Under the identifier the class reports; a class registered earlier for it is replaced.
  void Register(const TdxControlCommandClass& ACommandClass);
  void Unregister(const TdxControlCommandClass& ACommandClass);
  // None when no class is registered for the identifier.
  const TdxControlCommandClass* Find(TzaDiveDizuCommandId ACommandId) const;
  std::unique_ptr<TdxControlCommand> Create(TzaDiveDizuCommandId ACommandId, IzaDiveDizuControl* AControl) const;
  size_t Count() const { return FClasses.size(); }

private:
  std::map<TzaDiveDizuCommandId, const TdxControlCommandClass*> FClasses;
};

// One group of the table's registrations, in registration order.
struct TdxCommandGroup {
  std::string_view Name;
  std::span<const TdxControlCommandClass* const> Classes;
};

// Selection, formatting, tables, fields, floating objects, general: registered in this
// order, so a later group's class wins an identifier both carry.
std::span<const TdxCommandGroup> InnerControlCommandGroups();
void PopulateCommands(TdxCommandTable& ATable);
