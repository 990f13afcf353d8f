#pragma once

// PAGE and NUMPAGES: the page number of the field and the page count. Where the
// number is known only per page, the result is a one-run model whose run layout
// asks for its text on every page it lays the run out on.

#include "fields/zaDiveDizu.DocumentModel.Fields.FieldCalculatorService.h"
#include "model/zaDiveDizu.DocumentModel.Notes.h"

#include <memory>

// Both are recalculated in every kind of update.
class TdxPageNumberFieldBase : public TdxCalculatedFieldBase {
public:
  TdxUpdateFieldOperationTypes GetAllowedUpdateFieldTypes(const TdxFieldUpdateOnLoadOptions* AOptions) const override;

protected:
  // A fresh result model of the field's document holding one layout-dependent run;
  // a story of a model without pages keeps its result.
  TdxCalculatedFieldValuePtr CreateLayoutDependentValue(TdxSimplePieceTable& APieceTable,
                                                        const TdxFieldResultFormatting& AFormatting) const;
};

class TdxPageField : public TdxPageNumberFieldBase {
public:
  static TdxCalculatedFieldPtr CreateField() { return std::make_shared<TdxPageField>(); }
  TdxString GetFieldTypeName() const override { return u"PAGE"; }
  // The number is plain: its switches take effect in the layout-dependent run.
  void ApplyFieldFormatting(TdxCalculatedFieldValue&, const TdxMailMergeCustomSeparators&) override {}

protected:
  TdxCalculatedFieldValuePtr GetCalculatedValueCore(TdxSimplePieceTable& ASourcePieceTable,
                                                    TdxMailMergeDataMode AMailMergeDataMode,
                                                    TdxField& ADocumentField) override;

private:
  // -1 when the field's story is not the main one or is not laid out.
  static int32_t GetPageOrdinal(TdxSimplePieceTable& APieceTable, const TdxField& AField);
};

class TdxNumPagesField : public TdxPageNumberFieldBase {
public:
  static TdxCalculatedFieldPtr CreateField() { return std::make_shared<TdxNumPagesField>(); }
  TdxString GetFieldTypeName() const override { return u"NUMPAGES"; }
  // A layout-dependent run formats itself when laid out; a count is formatted here.
  void ApplyFieldFormatting(TdxCalculatedFieldValue& AValue,
                            const TdxMailMergeCustomSeparators& ACustomSeparators) override;

protected:
  TdxCalculatedFieldValuePtr GetCalculatedValueCore(TdxSimplePieceTable& ASourcePieceTable,
                                                    TdxMailMergeDataMode AMailMergeDataMode,
                                                    TdxField& ADocumentField) override;

private:
  // A text box counts as the story its anchor stands in.
  static bool IsInHeaderOrFooter(const TdxPieceTable& APieceTable);
};

// The number of the page being laid out, in its section's page-numbering format.
class TdxPageFieldResultFormatting : public TdxFieldResultFormatting {
public:
  using TdxFieldResultFormatting::TdxFieldResultFormatting;
  bool GetRecalculateOnSecondaryFormatting() const override { return false; }
  std::unique_ptr<TdxFieldResultFormatting> Clone() const override {
    return std::make_unique<TdxPageFieldResultFormatting>(*this);
  }

protected:
  int32_t GetValueCore(IdxLayoutDependentTextFormatter& AFormatter, TdxDocumentModel& ADocumentModel) override;
  std::optional<TdxString> ApplyExplicitFormatting(TdxDocumentModel&, int32_t AValue) override {
    return FormatResultNumber(AValue, NumericFormatting(), GetGeneralFormatting());
  }
  TdxString ApplyImplicitFormatting(IdxLayoutDependentTextFormatter& AFormatter, const TdxString& AText,
                                    int32_t AValue) override;
};

// The page count, known only once every page is formatted.
class TdxNumPagesFieldResultFormatting : public TdxFieldResultFormatting {
public:
  using TdxFieldResultFormatting::TdxFieldResultFormatting;
  bool GetRecalculateOnSecondaryFormatting() const override { return true; }
  std::unique_ptr<TdxFieldResultFormatting> Clone() const override {
    return std::make_unique<TdxNumPagesFieldResultFormatting>(*this);
  }

protected:
  int32_t GetValueCore(IdxLayoutDependentTextFormatter& AFormatter, TdxDocumentModel& ADocumentModel) override;
  std::optional<TdxString> ApplyExplicitFormatting(TdxDocumentModel&, int32_t AValue) override {
    return FormatResultNumber(AValue, NumericFormatting(), GetGeneralFormatting());
  }
};
