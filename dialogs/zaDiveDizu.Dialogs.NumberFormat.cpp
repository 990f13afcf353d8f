/*
 * Turns a level's display format into a document of text and merge fields, and reads such a
 * document back into a format string. On the way in, the format is filled with marked arguments,
 * so the platform's formatter finds the placeholders, and the marked result is cut into text and
 * fields. On the way back the runs are walked, and each recognised field becomes its placeholder
 * again. FStringBuilder holds the pending piece between parsing steps, and both flush methods
 * leave it empty. The fields take their numbers from FSource, which has to be attached to the
 * model and refreshed before they are updated.
 */
#include "dialogs/zaDiveDizu.Dialogs.NumberFormat.h"

#include "model/zaDiveDizu.DocumentModel.Fields.h"
#include "model/zaDiveDizu.DocumentModel.History.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "platform/Platform.Exceptions.h"
#include "platform/Platform.Format.h"

#include <algorithm>
#include <vector>

namespace {

constexpr char16_t PlaceholderMark = u'\0';
constexpr TdxLanguageId EnglishUnitedStates = 1033;

// The doubled percent yields a single one: index 2 gives "%2:s".
TdxString Placeholder(int32_t AIndex) { return Format(u"%%%d:s", {AIndex}); }

template <class TBody>
void InUpdate(IdxNumberFormatEditor& AEditor, TBody&& ABody) {
  AEditor.BeginUpdate();
  TryFinally(ABody, [&] { AEditor.EndUpdate(); });
}

TdxString Trim(const TdxString& AText) {
  const auto first = AText.find_first_not_of(u' ');
  if (first == TdxString::npos) return {};
  return AText.substr(first, AText.find_last_not_of(u' ') - first + 1);
}

// Changes ASCII letters only, which is enough for comparing with MERGEFIELD and F0 to F8.
TdxString UpperCase(TdxString AText) {
  for (char16_t& c : AText)
    if (c >= u'a' && c <= u'z') c = static_cast<char16_t>(c - u'a' + u'A');
  return AText;
}

// Every blank splits, so two in a row leave an empty part between them. The last part is added
// even when empty, so the result has at least one entry.
std::vector<TdxString> SplitAtSpaces(const TdxString& AText) {
  std::vector<TdxString> parts;
  size_t start = 0;
  for (size_t space = AText.find(u' '); space != TdxString::npos; space = AText.find(u' ', start)) {
    parts.push_back(AText.substr(start, space - start));
    start = space + 1;
  }
  parts.push_back(AText.substr(start));
  return parts;
}

// A percent sign in ordinary text has to be doubled, or the format string would read it as the
// start of a placeholder: "5%" becomes "5%%".
TdxString DoublePercents(const TdxString& AText) {
  TdxString result;
  for (char16_t c : AText) {
    result += c;
    if (c == u'%') result += u'%';
  }
  return result;
}

bool HoldsNoPlaceholderNorPercent(const TdxString& APrepared) {
  // The mark is appended as a character because a literal holding U+0000 would end there when
  // converted to a string.
  return APrepared.find_first_of(TdxString(u"%") + PlaceholderMark) == TdxString::npos;
}

}  // namespace

// ---- the data set ----

void TdxNumberingListDataSet::Refresh() {
  std::vector<TdxMailMergeDataField> fields;
  TRecord record;
  // Runs over all nine fields even when there are fewer levels; FormatLevelText gives an empty
  // text for a missing level, so the record has a value for each field.
  for (int32_t i = 0; i < LevelFieldCount; ++i) {
    fields.push_back({TdxDisplayFormatHelper::FieldNames[i], TdxDisplayFormatHelper::FieldNames[i]});
    record.emplace_back(FormatLevelText(i));
  }
  Open(std::move(fields), {std::move(record)});
}

TdxString TdxNumberingListDataSet::FormatLevelText(int32_t ALevelIndex) const {
  std::vector<int32_t> counters;
  for (int32_t i = 0; i < FLevels->Count(); ++i) counters.push_back(FLevels->GetItem(i).GetListLevelProperties().GetStart());
  if (ALevelIndex >= FLevels->Count()) return {};
  // Only the level's own placeholder is formatted, so the result is the bare number without the
  // text around it in the level's format.
  return TdxParagraph::Format(Placeholder(ALevelIndex), counters, *FLevels, EnglishUnitedStates, false);
}

// ---- preparing a format ----

std::optional<TdxString> PrepareDisplayFormat(const TdxString& AFormat, int32_t AMaxFields) {
  std::vector<TdxString> values;
  // Argument 3 is the mark followed by "3", so "%0:s.%1:s" comes out as mark, 0, point, mark, 1.
  for (int32_t i = 0; i < TdxNumberingListDataSet::LevelFieldCount; ++i)
    values.push_back(TdxString(1, PlaceholderMark) + static_cast<char16_t>(u'0' + i));
  const std::vector<TdxFormatArg> args(values.begin(), values.end());
  TdxString prepared;
  try {
    prepared = Format(AFormat, std::span<const TdxFormatArg>(args));
  } catch (const EPlatformConversion&) {
    return std::nullopt;
  }
  // Counts the marks in the filled text, so a placeholder used twice counts twice.
  if (std::count(prepared.begin(), prepared.end(), PlaceholderMark) > AMaxFields) return std::nullopt;
  // A precision that cuts a level number off its mark leaves a placeholder of no level.
  for (size_t mark = prepared.find(PlaceholderMark); mark != TdxString::npos; mark = prepared.find(PlaceholderMark, mark + 1))
    if (mark + 1 == prepared.size() || prepared[mark + 1] < u'0' ||
        prepared[mark + 1] >= u'0' + TdxNumberingListDataSet::LevelFieldCount)
      return std::nullopt;
  // Each mark is now followed by a digit from 0 to 8, which ParsePreparedFormat relies on.
  return prepared;
}

// ---- the helper ----

const std::array<const char16_t*, TdxNumberingListDataSet::LevelFieldCount> TdxDisplayFormatHelper::FieldNames{
    u"F0", u"F1", u"F2", u"F3", u"F4", u"F5", u"F6", u"F7", u"F8"};

TdxDisplayFormatHelper::TdxDisplayFormatHelper(IdxNumberFormatEditor& AEditor, const TdxListLevelCollection& ALevels)
    : FEditor(&AEditor), FLevels(&ALevels), FSource(ALevels) {
  // The record is filled before the source is attached, so the model does not get an unfilled one.
  FSource.Refresh();
  InUpdate(*FEditor, [&] { AttachDataSource(); });
}

TdxDisplayFormatHelper::~TdxDisplayFormatHelper() {
  // The model's options point at FSource, a member of this helper, so the pointer is cleared
  // before FSource is destroyed. The editor must therefore outlive the helper.
  FEditor->GetDocumentModel().MailMergeOptions().SetDataSource(nullptr);
}

void TdxDisplayFormatHelper::AttachDataSource() {
  TzaDiveDizuMailMergeOptions& options = FEditor->GetDocumentModel().MailMergeOptions();
  options.SetDataSource(&FSource);
  options.SetViewMergedData(true);
}

TdxSimplePieceTable& TdxDisplayFormatHelper::Story() const { return *FEditor->GetDocumentModel().GetPieceTable(); }

void TdxDisplayFormatHelper::SetDisplayFormat(const TdxString& AFormat) {
  // A mark in the stored text would read as a placeholder.
  TdxString format = AFormat;
  std::erase(format, PlaceholderMark);
  const std::optional<TdxString> prepared = PrepareDisplayFormat(format, MaxFields);
  FStringBuilder.clear();
  InUpdate(*FEditor, [&] {
    FEditor->CreateNewDocument();
    // Attached again because the document has just been replaced; the model is also fetched only
    // after that.
    AttachDataSource();
    TdxDocumentModel& model = FEditor->GetDocumentModel();
    model.BeginUpdate();
    TryFinally(
        [&] {
          // "%0:s." prepares to a text with a mark and is parsed, and so is "%%", which leaves a
          // percent sign. "abc" prepares to itself and goes to SetRecoveredFormat.
          if (!prepared) {
            FStringBuilder = format;
            FlushAsText();
          } else if (*prepared != format && !HoldsNoPlaceholderNorPercent(*prepared)) {
            ParsePreparedFormat(*prepared);
          } else {
            // A precision may have dropped every placeholder: the text left reads back as a
            // format of none, so it is shown as one at once.
            SetRecoveredFormat(*prepared);
          }
          Update();
        },
        [&] { model.EndUpdate(); });
  });
}

void TdxDisplayFormatHelper::ParsePreparedFormat(const TdxString& APrepared) {
  for (size_t i = 0; i < APrepared.size(); ++i) {
    if (APrepared[i] != PlaceholderMark) {
      FStringBuilder += APrepared[i];
      continue;
    }
    // The pending text goes in first, so that it stands before the field: "(%1:s)" gives "(", the
    // field F1, then ")".
    FlushAsText();
    if (i + 1 >= APrepared.size()) break;
    FStringBuilder += APrepared[++i];
    FlushAsFormat();
  }
  FlushAsText();
}

// Puts a field for level 0 in front of the text, so "abc" reads back as "%0:sabc". An empty text
// leaves the field alone.
void TdxDisplayFormatHelper::SetRecoveredFormat(const TdxString& AFormat) {
  FStringBuilder.assign(1, u'0');
  FlushAsFormat();
  FStringBuilder = AFormat;
  FlushAsText();
}

void TdxDisplayFormatHelper::FlushAsText() {
  // Both flush methods insert at the end of the document, so the order of the calls is the order
  // of the text.
  if (!FStringBuilder.empty()) Story().InsertText(Story().GetDocumentEndLogPosition(), FStringBuilder);
  FStringBuilder.clear();
}

void TdxDisplayFormatHelper::FlushAsFormat() {
  // The digit's distance from "0" is the index into FieldNames; an empty buffer gives -1, which
  // adds no field.
  const int32_t index = FStringBuilder.empty() ? -1 : FStringBuilder[0] - u'0';
  FStringBuilder.clear();
  if (index < 0 || index >= TdxNumberingListDataSet::LevelFieldCount) return;
  const TdxString code = Format(u"MERGEFIELD %s", {FieldNames[index]});
  // Taken before the insertion, because the field has to cover the code text from its first
  // character; afterwards the end has moved past it.
  const int32_t position = Story().GetDocumentEndLogPosition();
  Story().InsertText(position, code);
  Story().CreateField(position, static_cast<int32_t>(code.size()));
}

void TdxDisplayFormatHelper::Update() {
  // The starts are read again first, so the fields show the levels as they are now.
  FSource.Refresh();
  TdxFieldUpdater(&Story()).UpdateFields(TdxUpdateFieldOperationType::Normal);
}

TdxString TdxDisplayFormatHelper::GetDisplayFormatString() const {
  TdxString result;
  const TdxTextRunCollection& runs = *Story().GetRuns();
  for (int32_t i = 0; i < runs.GetCount(); ++i) {
    const TdxTextRunBase* run = runs.GetItem(i);
    // The returned index is the field's result end, and the loop steps past it, so the merged
    // number is not taken for literal text.
    if (dynamic_cast<const TdxFieldCodeStartRun*>(run))
      i = AppendFormatFromField(result, i);
    else if (dynamic_cast<const TdxTextRun*>(run) && !dynamic_cast<const TdxFieldMarkRun<TdxSpecialTextRun>*>(run) &&
             !dynamic_cast<const TdxFieldResultEndRun*>(run))
      result += DoublePercents(Story().GetRunText(i));
  }
  return result;
}

int32_t TdxDisplayFormatHelper::AppendFormatFromField(TdxString& AResult, int32_t ACodeStartRunIndex) const {
  const TdxTextRunCollection& runs = *Story().GetRuns();
  TdxString code;
  bool inCode = true;
  int32_t depth = 0;
  int32_t i = ACodeStartRunIndex + 1;
  for (; i < runs.GetCount(); ++i) {
    const TdxTextRunBase* run = runs.GetItem(i);
    if (dynamic_cast<const TdxFieldCodeStartRun*>(run)) {
      ++depth;
    } else if (dynamic_cast<const TdxFieldCodeEndRun*>(run)) {
      // Only the outer field's code end closes the code; a nested field raises depth at its code
      // start and lowers it at its result end, so its text is left out.
      if (depth == 0) inCode = false;
    } else if (dynamic_cast<const TdxFieldResultEndRun*>(run)) {
      if (depth == 0) break;
      --depth;
    } else if (inCode && depth == 0 && dynamic_cast<const TdxTextRun*>(run)) {
      code += Story().GetRunText(i);
    }
  }
  // Upper case lets a typed "mergefield f2" match and give "%2:s".
  const std::vector<TdxString> parts = SplitAtSpaces(UpperCase(Trim(code)));
  if (parts.size() < 2 || Trim(parts[0]) != u"MERGEFIELD") return i;
  const auto name = std::find(FieldNames.begin(), FieldNames.end(), Trim(parts[1]));
  if (name != FieldNames.end()) AResult += Placeholder(static_cast<int32_t>(name - FieldNames.begin()));
  // Without a result end i equals the run count, which also ends the caller's loop.
  return i;
}
