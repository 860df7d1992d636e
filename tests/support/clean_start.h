#pragma once

#include "core/owner.h"

#include <QStringList>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace velbor {

/// Gives every test a fresh world: no shared data, a stopped clock at a fixed time of day, seeded randomness. A
/// content fault fails the test, and the trace is printed when a test fails.
class CleanStart final : public testing::EmptyTestEventListener {
public:
    void OnTestStart(const testing::TestInfo&) override;
    void OnTestEnd(const testing::TestInfo& test) override;

private:
    Owner listeners;
};

/// Lets the running test provoke content faults.
void allowContentFaults();

/// What the running test has traced so far.
const QStringList& tracedLines();

} // namespace velbor
