/*
 * Checks the API's mail merge options on their own, without a document: first the defaults, then
 * that set values read back and are carried over into the engine's options object.
 */
#include "api/zaDiveDizu.NativeMailMergeOptions.h"

#include "fields/zaDiveDizu.DocumentModel.MailMerge.h"

#include <gtest/gtest.h>

namespace {

TEST(NativeMailMergeOptions, NewOptionsLinkHeadersAndFootersAndKeepEverythingElseAtItsFirstValue) {
  const TdxNativeMailMergeOptions options;
  EXPECT_TRUE(options.GetHeaderFooterLinkToPrevious());
  EXPECT_FALSE(options.GetCopyTemplateStyles());
  EXPECT_EQ(options.GetDataSource(), nullptr);
  EXPECT_EQ(options.GetMergeMode(), TzaDiveDizuMergeMode::NewParagraph);
  EXPECT_EQ(options.GetMergeRecords(), TzaDiveDizuMergeRecords::All);
}

TEST(NativeMailMergeOptions, WhatIsSetReadsBackAndReachesTheEnginesOptions) {
  TdxMailMergeDataSource source;
  TdxNativeMailMergeOptions options;
  // Each value set here differs from its default, for example JoinTables instead of NewParagraph,
  // so a setting lost on the way to the internal options would show.
  options.SetDataSource(&source);
  options.SetMergeMode(TzaDiveDizuMergeMode::JoinTables);
  options.SetCopyTemplateStyles(true);
  options.SetHeaderFooterLinkToPrevious(false);
  options.SetMergeRecords(TzaDiveDizuMergeRecords::Selected);
  EXPECT_EQ(options.GetDataSource(), &source);
  EXPECT_EQ(options.GetMergeMode(), TzaDiveDizuMergeMode::JoinTables);
  EXPECT_TRUE(options.GetCopyTemplateStyles());
  EXPECT_FALSE(options.GetHeaderFooterLinkToPrevious());
  EXPECT_EQ(options.GetMergeRecords(), TzaDiveDizuMergeRecords::Selected);

  // The caller owns the returned object, which points at the same data source instead of copying
  // it.
  const std::unique_ptr<TdxMailMergeOptions> internal = options.GetInternalMailMergeOptions();
  EXPECT_EQ(internal->GetDataSource(), &source);
  EXPECT_EQ(internal->GetMergeMode(), TzaDiveDizuMergeMode::JoinTables);
  EXPECT_TRUE(internal->GetCopyTemplateStyles());
  EXPECT_FALSE(internal->GetHeaderFooterLinkToPrevious());
  EXPECT_EQ(internal->GetMergeRecords(), TzaDiveDizuMergeRecords::Selected);
}

}  // namespace
