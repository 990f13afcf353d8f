/*
 * Follows the fields of a story while its objects are read and rewrites closed fields that need
 * special treatment. TdxDocFieldTable holds field positions and descriptors; TdxDocFieldsIterator
 * uses up one descriptor per field mark and keeps a stack of open begins. The
 * TdxDocContentIterator methods work on the objects collected so far: CheckShapeField sets a flag
 * from the code before a separator, ReadDropDownEntry stores a form value, and
 * CheckFieldCompatibility clears the flag and takes the value once the field end is the last
 * object. Both live in the field iterator of the current story.
 */
#include "formats/doc/zaDiveDizu.Import.Doc.ContentIterator.h"

#include "formats/core/zaDiveDizu.DocumentFormats.DocumentFormatUtils.h"
#include "platform/Platform.Character.h"

#include <array>

namespace {

// Matched as a prefix of the trimmed code, while FORMDROPDOWN must be the whole trimmed code and
// the result-only codes must match with their spaces.
constexpr std::u16string_view ShapeFieldName = u"SHAPE";
constexpr std::u16string_view DropDownFieldName = u"FORMDROPDOWN";
// Fields whose code only wraps their result: the result replaces the field.
constexpr std::array<std::u16string_view, 2> ResultOnlyFieldCodes = {u" SHAPE  \\* MERGEFORMAT ", u" FORMCHECKBOX "};

bool IsType(const TdxDocObjectPtr& AObject, TdxDocObjectType AType) { return AObject->GetDocObjectType() == AType; }

// The text of the text runs in [AFrom, ATo).
std::u16string CollectCode(const TdxDocObjectCollection& AObjects, size_t AFrom, size_t ATo) {
  std::u16string code;
  for (size_t i = AFrom; i < ATo; ++i)
    if (IsType(AObjects[i], TdxDocObjectType::TextRun)) code += static_cast<const TdxDocTextRun&>(*AObjects[i]).Text();
  return code;
}

// The formatting of the text run in [AFrom, ATo) that holds the code's character at AOffset.
TdxDocPropertyContainer* CodeContainerAt(const TdxDocObjectCollection& AObjects, size_t AFrom, size_t ATo,
                                         size_t AOffset) {
  TdxDocPropertyContainer* container = nullptr;
  // start is the code offset after the runs seen so far, so the loop ends on the last run that
  // begins at or before AOffset. With runs of 3 and 5 characters, offset 3 passes the first and
  // yields the second. An offset past the code yields the last run, and a range without text runs
  // yields null.
  for (size_t i = AFrom, start = 0; i < ATo && start <= AOffset; ++i) {
    if (!IsType(AObjects[i], TdxDocObjectType::TextRun)) continue;
    container = AObjects[i]->GetPropertyContainer();
    start += static_cast<const TdxDocTextRun&>(*AObjects[i]).Text().size();
  }
  return container;
}

// Strips only spaces and returns a view into AText, so the string behind it must outlive the
// result.
std::u16string_view Trimmed(std::u16string_view AText) {
  const size_t first = AText.find_first_not_of(u' ');
  if (first == std::u16string_view::npos) return {};
  return AText.substr(first, AText.find_last_not_of(u' ') - first + 1);
}

// The begin and separator of the field whose end stands at AEnd; false when its
// begin is missing.
bool FindFieldStart(const TdxDocObjectCollection& AObjects, size_t AEnd, size_t& ABegin,
                    std::optional<size_t>& ASeparator) {
  int depth = 0;
  for (size_t i = AEnd; i-- > 0;) {
    const TdxDocObjectType type = AObjects[i]->GetDocObjectType();
    // Walking backwards, an end enters a nested field and its begin leaves it again, so only marks
    // met at depth 0 belong to the field at AEnd.
    if (type == TdxDocObjectType::FieldEnd) {
      ++depth;
    } else if (type == TdxDocObjectType::FieldSeparator && depth == 0) {
      ASeparator = i;
    } else if (type == TdxDocObjectType::FieldBegin) {
      if (depth == 0) {
        ABegin = i;
        return true;
      }
      --depth;
    }
  }
  return false;
}

// A separator and AResult before the field end at AEnd: the result stands for no
// character of the document, so positions after the field keep their places.
void AddFieldResult(TdxDocObjectCollection& AObjects, size_t AEnd,
                    const TdxDocFieldsIterator::TDropDownEntry& AResult) {
  // Both inserted objects take the position of the field end, which is read before the insertion
  // shifts that element.
  const TdxDocObjectInfo info{AObjects[AEnd]->GetPosition(), AResult.Text};
  const auto at = AObjects.begin() + static_cast<std::ptrdiff_t>(AEnd);
  AObjects.insert(at, {std::make_shared<TdxDocFieldSeparator>(info, AResult.Container),
                       TdxDocTextRun::CreateWithoutCharacters(info, AResult.Container)});
}

}  // namespace

// ---------------------------------------------------------------- field table

std::unique_ptr<TdxDocFieldTable> TdxDocFieldTable::FromStream(const TdxBinaryReader& AReader, int32_t AOffset,
                                                               int32_t ASize) {
  auto table = std::make_unique<TdxDocFieldTable>();
  // A missing or truncated table gives an empty one, not null. Otherwise n fields take n + 1
  // positions of 4 bytes and n descriptors of 2, so 16 bytes mean (16 - 4) / 6 = 2 fields with 3
  // positions.
  if (ASize < 4 || !AReader.Contains(AOffset, ASize)) return table;
  const int32_t count = (ASize - 4) / 6;
  AReader.Seek(AOffset);
  for (int32_t i = 0; i <= count; ++i) table->FCharacterPositions.push_back(AReader.ReadInt32());
  for (int32_t i = 0; i < count; ++i) table->FFieldDescriptors.push_back(TdxDocFieldDescriptorFactory::CreateInstance(AReader));
  return table;
}

void TdxDocFieldTable::Write(const TdxBinaryWriter& AWriter) const {
  for (const int32_t position : FCharacterPositions) AWriter.WriteInt32(position);
  for (const auto& descriptor : FFieldDescriptors) descriptor->Write(AWriter);
}

const IdxDocFieldDescriptor* TdxDocFieldTable::GetFieldDescriptorByIndex(size_t AIndex) const {
  return AIndex < FFieldDescriptors.size() ? FFieldDescriptors[AIndex].get() : nullptr;
}

void TdxDocFieldTable::AddEntry(int32_t ACharacterPosition, std::unique_ptr<IdxDocFieldDescriptor> AFieldDescriptor) {
  FCharacterPositions.push_back(ACharacterPosition);
  FFieldDescriptors.push_back(std::move(AFieldDescriptor));
}

// ---------------------------------------------------------------- field iterator

bool TdxDocFieldsIterator::MoveNext(TdxDocPropertyContainer* APropertyContainer) {
  // Each call uses up one descriptor, so it must be made once per field mark, in story order.
  // Running out of descriptors still counts as success; only an end with no open begin returns
  // false.
  const IdxDocFieldDescriptor* descriptor = FFieldTable->GetFieldDescriptorByIndex(FCurrentFieldIndex++);
  if (!descriptor) return true;
  switch (descriptor->GetBoundaryType()) {
    case TdxDocFieldBeginDescriptor::BoundaryType:
      // The stack borrows the descriptor, which the table keeps owning.
      FFieldBeginDescriptors.push_back(static_cast<const TdxDocFieldBeginDescriptor*>(descriptor));
      return true;
    case TdxDocFieldEndDescriptor::BoundaryType:
      if (FFieldBeginDescriptors.empty()) return false;
      FFieldBeginDescriptors.pop_back();
      if (APropertyContainer)
        APropertyContainer->FFieldProperties = static_cast<const TdxDocFieldEndDescriptor*>(descriptor)->Properties();
      return true;
    default:
      return true;
  }
}

// Goes back to the first descriptor with no field open, so that NormalizeFields can replay the
// marks.
void TdxDocFieldsIterator::Reset() {
  FCurrentFieldIndex = 0;
  FFieldBeginDescriptors.clear();
}

uint8_t TdxDocFieldsIterator::GetCurrentFieldType() const {
  return FFieldBeginDescriptors.empty() ? 0 : FFieldBeginDescriptors.back()->FieldType();
}

bool DocFieldsUnbalanced(const TdxDocObjectCollection& AObjects) {
  int32_t count = 0;
  for (const TdxDocObjectPtr& object : AObjects) {
    if (IsType(object, TdxDocObjectType::FieldBegin)) ++count;
    // An end ahead of its begin is reported at once, since the total would hide it: end, begin
    // sums to 0 but passes through -1.
    if (IsType(object, TdxDocObjectType::FieldEnd) && --count < 0) return true;
  }
  return count != 0;
}

// ---------------------------------------------------------------- SHAPE and result-only fields

void TdxDocContentIterator::CheckShapeField(const TdxDocObjectCollection& ADestination) {
  TdxDocFieldsIterator* fields = FState->FieldIterator();
  if (!fields || ADestination.empty()) return;
  // The last object is taken to be the separator, so the code lies between it and the nearest
  // begin before it. When there is no begin, the flag keeps its value.
  const size_t separator = ADestination.size() - 1;
  for (size_t i = separator; i-- > 0;) {
    if (!IsType(ADestination[i], TdxDocObjectType::FieldBegin)) continue;
    const std::u16string text = CollectCode(ADestination, i + 1, separator);
    const std::u16string_view code = Trimmed(text);
    fields->SetShapeField(code.size() >= ShapeFieldName.size() &&
                          InvariantSameText(code.substr(0, ShapeFieldName.size()), ShapeFieldName));
    return;
  }
}

void TdxDocContentIterator::ReadDropDownEntry(const TdxBinaryReader& ADataStream, int32_t AOffset,
                                              TdxDocPropertyContainer* AContainer) {
  TdxDocFieldsIterator* fields = FState->FieldIterator();
  if (!fields) return;
  std::optional<std::u16string> entry = ReadDocDropDownEntry(ADataStream, AOffset);
  // When no entry can be read, nullopt is stored, so a value from an earlier call does not
  // survive.
  fields->SetDropDownEntry(entry ? std::optional(TdxDocFieldsIterator::TDropDownEntry{std::move(*entry), AContainer})
                                 : std::nullopt);
}

void TdxDocContentIterator::CheckFieldCompatibility(TdxDocObjectCollection& ADestination) {
  std::optional<TdxDocFieldsIterator::TDropDownEntry> dropDownEntry;
  if (TdxDocFieldsIterator* fields = FState->FieldIterator()) {
    // Done before any early return, so that neither the flag nor the value reaches the next field.
    fields->SetShapeField(false);
    dropDownEntry = fields->TakeDropDownEntry();
  }
  if (ADestination.empty() || !IsType(ADestination.back(), TdxDocObjectType::FieldEnd)) return;
  const size_t end = ADestination.size() - 1;
  size_t begin = 0;
  std::optional<size_t> separator;
  if (!FindFieldStart(ADestination, end, begin, separator)) return;
  const std::u16string code = CollectCode(ADestination, begin + 1, separator.value_or(end));
  // The value is added only where the field has no separator, that is, no result of its own.
  if (dropDownEntry && !separator && InvariantSameText(Trimmed(code), DropDownFieldName)) {
    AddFieldResult(ADestination, end, *dropDownEntry);
    return;
  }
  // A phonetic guide shows its base text, which stands only in its code.
  if (!separator)
    if (const std::optional<TdxEqPhoneticGuide> guide = ParseEqPhoneticGuide(code)) {
      AddFieldResult(ADestination, end, {guide->Base, CodeContainerAt(ADestination, begin + 1, end, guide->BaseStart)});
      return;
    }
  const bool resultOnly = std::any_of(ResultOnlyFieldCodes.begin(), ResultOnlyFieldCodes.end(),
                                      [&](std::u16string_view AKnown) { return InvariantSameText(code, AKnown); });
  if (!resultOnly) return;
  const int32_t start = ADestination[begin]->GetPosition();
  // Spans the field through its end mark: a begin at 100 and an end at 140 of length 1 give 41.
  const int32_t length = ADestination[end]->GetPosition() + ADestination[end]->GetLength() - start;
  TdxDocObjectCollection result;
  if (separator)
    for (size_t i = *separator + 1; i < end; ++i) {
      // Unsupported objects take over the span of the whole field, since the marks and code around
      // them are about to go.
      if (auto* unsupported = dynamic_cast<TdxUnsupportedObject*>(ADestination[i].get())) {
        unsupported->SetPosition(start);
        unsupported->SetLength(length);
      }
      result.push_back(ADestination[i]);
    }
  // The result had to be gathered first, because this removes the whole field. Without a separator
  // nothing was gathered and the field disappears.
  ADestination.erase(ADestination.begin() + static_cast<std::ptrdiff_t>(begin), ADestination.end());
  ADestination.insert(ADestination.end(), result.begin(), result.end());
}
