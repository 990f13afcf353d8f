#pragma once

// Answers a modal dialog of class TForm from the event loop it runs.

#include <QApplication>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace velmo::test {

template <class TForm>
void WhenModalShown(std::function<void(TForm&)> AAnswer) {
  QTimer::singleShot(0, [AAnswer = std::move(AAnswer)] {
    auto* form = dynamic_cast<TForm*>(QApplication::activeModalWidget());
    ASSERT_NE(form, nullptr);
    AAnswer(*form);
  });
}

}  // namespace velmo::test
