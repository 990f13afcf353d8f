#pragma once

// The options of one mail merge as a program sets them; the servers turn them into
// the field engine's options for the run.

#include "api/zaDiveDizu.NativeApi.h"

#include <memory>

class TdxNativeMailMergeOptions : public IzaDiveDizuMailMergeOptions {
public:
  bool GetCopyTemplateStyles() const override { return FCopyTemplateStyles; }
  TdxMailMergeDataSource* GetDataSource() const override { return FDataSource; }
  bool GetHeaderFooterLinkToPrevious() const override { return FHeaderFooterLinkToPrevious; }
  TzaDiveDizuMergeMode GetMergeMode() const override { return FMergeMode; }
  TzaDiveDizuMergeRecords GetMergeRecords() const override { return FMergeRecords; }
  void SetCopyTemplateStyles(bool AValue) override { FCopyTemplateStyles = AValue; }
  void SetDataSource(TdxMailMergeDataSource* AValue) override { FDataSource = AValue; }
  void SetHeaderFooterLinkToPrevious(bool AValue) override { FHeaderFooterLinkToPrevious = AValue; }
  void SetMergeMode(TzaDiveDizuMergeMode AValue) override { FMergeMode = AValue; }
  void SetMergeRecords(TzaDiveDizuMergeRecords AValue) override { FMergeRecords = AValue; }

  // A new copy in the field engine's form; the caller owns it.
  std::unique_ptr<TdxMailMergeOptions> GetInternalMailMergeOptions() const;

private:
  TdxMailMergeDataSource* FDataSource = nullptr;  // not owned
  TzaDiveDizuMergeMode FMergeMode = TzaDiveDizuMergeMode::NewParagraph;
  bool FCopyTemplateStyles = false;
  bool FHeaderFooterLinkToPrevious = true;
  TzaDiveDizuMergeRecords FMergeRecords = TzaDiveDizuMergeRecords::All;
};
