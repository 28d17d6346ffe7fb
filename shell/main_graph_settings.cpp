// The views' settings from the program's records.
#include "shell/main_graph_settings.h"

// Copies the view flags, plot colours, captions and section fill into the plots' settings each
// time it is called, so the settings always reflect the current records.
GraphSettings MainGraphSettings(const MainState& state)
{
    const ProgramSettings& s = state.settings;
    GraphSettings g;
    g.IDataDisplay = s.view.IDataDisplay;
    g.IDiffDisplay = s.view.IDiffDisplay;
    g.LViewMask = s.view.LViewMask;
    g.LAYERS = s.view.LAYERS;
    g.LSTATS = s.view.LSTATS;
    g.LVLabels = s.view.LVLabels;
    g.LCFill = s.view.LCFill;
    g.LEBars = s.view.LEBars;
    g.LARCS = s.view.LARCS;
    g.BOREH = s.view.BOREH;
    g.LRAYS = s.view.LRAYS;
    g.IModelDisplay = s.view.IModelDisplay;
    g.KGRID = s.colors.KGRID;
    g.KFAULT = s.colors.KFAULT;
    g.KLABL = s.colors.KLABL;
    g.KARCS = s.colors.KARCS;
    g.KBORE = s.colors.KBORE;
    g.KELEV = s.colors.KELEV;
    g.KTVLT = s.colors.KTVLT;
    g.CLTIME = s.captions.CLTIME;
    g.CLDIST = s.captions.CLDIST;
    g.CLTDIFF = s.captions.CLTDIFF;
    g.CLTDEPTH = s.captions.CLTDEPTH;
    g.CLVELO = s.captions.CLVELO;
    g.CLDEPTH = s.captions.CLDEPTH;
    g.CLELEV = s.captions.CLELEV;
    g.LBlueToRed = s.sectionFill.LBlueToRed;
    g.ILight = s.sectionFill.ILight;
    g.ISatur = s.sectionFill.ISatur;
    g.FillThick = s.sectionFill.FillThick;
    g.ArcAng = s.sectionFill.ArcAng;
    // An empty unit caption keeps GraphSettings' own default.
    g.UnitLabel = state.UnitLabel.empty() ? g.UnitLabel : state.UnitLabel;
    return g;
}
