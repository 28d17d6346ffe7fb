// A fresh kit with the program's resources and a plain 800 x 600 main window, for the
// tests of the windows the shot window opens.
#pragma once
#include "kit/kit.h"
#include "kit/kit_testing.h"
#include "resources/resources.h"

inline WindowSpec OpenPlainMainWindow()
{
    KitTestReset();
    RegisterProgramResources();
    WindowSpec main;
    main.flags = kWindowStandard;
    main.width = 800;
    main.height = 600;
    main.title = "main";
    WindowOpenMain(main);
    return main;
}
