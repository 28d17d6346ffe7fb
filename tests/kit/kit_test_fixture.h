// A fresh kit for every test, and a main window to draw into.
#pragma once
#include "dialog_test_fixture.h"
#include "kit/kit.h"
#include "kit/kit_testing.h"

#include <gtest/gtest.h>

class KitTest : public ::testing::Test {
  protected:
    void SetUp() override { KitTestReset(); }
    void TearDown() override { KitTestReset(); }

    // The main window, 400 x 300 pixels, current.
    static void OpenMain(int flags = kWindowStandard)
    {
        WindowSpec spec;
        spec.flags = flags;
        spec.x = 10;
        spec.y = 10;
        spec.width = 400;
        spec.height = 300;
        spec.title = "Main";
        WindowOpenMain(spec);
    }

    static void RunScript(const std::string& line)
    {
        std::string error;
        ASSERT_EQ(KitScriptRun(line, error), 0) << line << ": " << error;
    }
};
