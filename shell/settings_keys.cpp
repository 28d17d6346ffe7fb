// The settings file's keys, fields and layouts.
#include "shell/settings_keys.h"

#include <array>

namespace {

constexpr int kLowestColour = 0;
constexpr int kHighestColour = 15; // the plotting layer's palette has 16 entries

// Each builder fills the SettingKey fields in declaration order (key, kind, width, decimals,
// target), leaving the integer bounds at the full int range.
SettingKey Logical(const char* key, bool& field)
{
    return {key, SettingKind::Logical, 1, 0, &field};
}

SettingKey Word(const char* key, std::int32_t& field)
{
    // The target is a 4-byte integer that the reader sets to -1 or 0.
    return {key, SettingKind::LogicalWord, 1, 0, &field};
}

SettingKey Integer(const char* key, int& field, int width)
{
    return {key, SettingKind::Integer, width, 0, &field};
}

// Narrowed bounds make the reader refuse an out-of-range value, so the field keeps its earlier
// value.
SettingKey Ranged(const char* key, int& field, int width, int lowest, int highest)
{
    SettingKey k = Integer(key, field, width);
    k.lowest = lowest;
    k.highest = highest;
    return k;
}

SettingKey Colour(const char* key, int& field)
{
    // A colour is five wide, limited to 0..15 and in the colour group, so a line naming several
    // colour keys sets only the first one found.
    SettingKey k = Ranged(key, field, 5, kLowestColour, kHighestColour);
    k.colourGroup = true;
    return k;
}

SettingKey Real(const char* key, float& field, int width, int decimals)
{
    return {key, SettingKind::Real, width, decimals, &field};
}

SettingKey Pair(const char* key, FArray<float>& pair, int width, int decimals)
{
    // FArray counts from 1, so the key points at elements 1 and 2 of the pair, the second through
    // its own pointer.
    return {key, SettingKind::RealPair, width, decimals, &pair(1), &pair(2)};
}

SettingKey Caption(const char* key, std::string& field)
{
    // A caption's width is its byte limit; the reader takes that many bytes and trims trailing
    // blanks.
    return {key, SettingKind::Caption, static_cast<int>(kAxisCaptionBytes), 0, &field};
}

SettingKey ReadOnly(SettingKey k)
{
    // A read-only key is still read; only the writer skips it.
    k.readOnly = true;
    return k;
}

void AddWindow(std::vector<SettingKey>& keys, const std::string& prefix, WindowPlacement& w)
{
    // For prefix "Shot Window", the keys are "Shot Window X=", "Shot Window Y=", "Shot Window W=",
    // "Shot Window H=" and "Shot Window State=", each five wide.
    const std::array<std::pair<const char*, int*>, 5> values = {
        {{" X=", &w.x}, {" Y=", &w.y}, {" W=", &w.width}, {" H=", &w.height}, {" State=", &w.state}}};
    for (const auto& [suffix, field] : values)
        keys.push_back({prefix + suffix, SettingKind::Integer, 5, 0, field});
}

void AddDialog(std::vector<SettingKey>& keys, const std::string& prefix, DialogPosition& d)
{
    // A dialog keeps only its position, so it gets two keys against a window's five.
    keys.push_back({prefix + " X=", SettingKind::Integer, 5, 0, &d.x});
    keys.push_back({prefix + " Y=", SettingKind::Integer, 5, 0, &d.y});
}

} // namespace

std::string MatchedKey(const SettingKey& key)
{
    // For example, "IGSPACE= " gives "IGSPACE=", so a line matches without the blank written after
    // the "=".
    return key.key.substr(0, key.key.find('=') + 1);
}

// The order is binding: the reader walks this list one line per key and ends the block at the
// first line lacking the expected key, so a reordered list reads later placements as other
// sections' lines.
std::vector<SettingKey> WindowKeys(WindowRegistry& w)
{
    std::vector<SettingKey> keys;
    AddDialog(keys, "Dialog", w.filterDialog);
    AddWindow(keys, "Window", w.main);
    AddWindow(keys, "Ref Window", w.refraction);
    AddWindow(keys, "Shot Window", w.shot);
    AddWindow(keys, "WSpect", w.spectrum);
    AddWindow(keys, "WOutpt", w.filteredTrace);
    AddWindow(keys, "WImpls", w.impulse);
    AddWindow(keys, "WInput", w.inputTrace);
    AddWindow(keys, "Pair Window", w.pair);
    AddWindow(keys, "Port Window", w.portion);
    AddDialog(keys, "Grid", w.grid);
    AddWindow(keys, "XY Window", w.xy);
    AddDialog(keys, "XY Dialog", w.xyDialog);
    AddWindow(keys, "Split Window", w.split);
    AddWindow(keys, "Diff Window", w.difference);
    AddDialog(keys, "Diff Dialog", w.differenceDialog);
    return keys;
}

std::vector<SettingsSection> ValueSections(TRPARMS& t, GRMParameters& g, ProgramSettings& s)
{
    ViewFlags& v = s.view;
    PlotColors& c = s.colors;
    AxisCaptions& a = s.captions;
    BandpassFreqs& b = s.bandpass;
    FkFilterParams& fk = s.fkFilter;
    SectionFillStyle& fill = s.sectionFill;
    ImportColumns& ic = s.importColumns;
    GuidedPickSettings& gp = s.guidedPick;

    // The curve colours are one line of up to ten integers, each checked against the palette
    // range; this key is also in the colour group.
    SettingKey curveColours{"KTVLT=",      SettingKind::IntegerList, 5, 0, &c.KTVLT, nullptr, kLowestColour,
                            kHighestColour};
    curveColours.colourGroup = true;

    // The sections are written in this order, but the reader merges all their keys into one list
    // and tries each on every line, so a key can be found in any section.
    return {
        {"[Flags]",
         {Logical("LZOOM=", v.LZOOM),
          Logical("LRAYS=", v.LRAYS),
          Logical("LSTATS=", v.LSTATS),
          Logical("LARCS=", v.LARCS),
          Logical("BOREH=", v.BOREH),
          Logical("LEBars=", v.LEBars),
          Logical("LFeet=", v.LFeet),
          Integer("IAngle=", v.IAngle, 5),
          Logical("LVLabels=", v.LVLabels),
          Logical("LViewMask=", v.LViewMask),
          Logical("LSplitWindow=", v.LSplitWindow),
          Integer("IMERGE=", v.IMERGE, 2),
          Integer("IDataDisplay=", v.IDataDisplay, 2),
          Integer("IModelDisplay=", v.IModelDisplay, 2),
          Integer("IDiffDisplay=", v.IDiffDisplay, 2),
          Integer("Debug=", v.Debug, 2),
          Logical("LCFill=", v.LCFill),
          Logical("LAYERS=", v.LAYERS),
          Logical("LPickWin=", v.LPickWin),
          {"Remove Delay=", SettingKind::LogicalAsInteger, 5, 0, &v.removeDelay},
          Real("Window Gain=", v.windowGain, 8, 3),
          // The pick window shows 2 x NWindowBy2 samples: it must show at least one.
          Ranged("NWindowBy2=", v.NWindowBy2, 9, 1, 2147483647),
          ReadOnly({"LAngle=", SettingKind::AngleFlag, 1, 0, &v.IAngle})}},
        {"[Properties]",
         {Real("Trace Clip=", t.clip, 5, 1), Real("Trace Overlap=", t.overlap, 5, 1),
          Real("AGC Length=", t.agcWindow, 5, 2), Integer("Gain Method=", t.gainMethod, 5),
          Integer("Time Lines=", t.timeLines, 5), Word("Vertical Display=", t.vertical),
          Word("Variable Area=", t.variableArea), Word("Plot Picks=", t.plotPicks),
          Word("Trace Position=", t.byPosition), Real("Pixel Size=", t.pixelSize, 5, 3)}},
        {"[Graphs]", {Colour("KGRID=", c.KGRID),           Colour("KFAULT=", c.KFAULT),
                      Colour("KTRAC=", c.KTRAC),           Colour("KFBRK=", c.KFBRK),
                      Colour("KBACK=", c.KBACK),           Colour("KELEV=", c.KELEV),
                      Colour("KLABL=", c.KLABL),           Colour("KSPEC=", c.KSPEC),
                      Colour("KBORE=", c.KBORE),           curveColours,
                      Caption("CLTIME=", a.CLTIME),        Caption("CLDIST=", a.CLDIST),
                      Caption("CLDEPTH=", a.CLDEPTH),      Caption("CLTDEPTH=", a.CLTDEPTH),
                      Caption("CLVELO=", a.CLVELO),        Caption("CLELEV=", a.CLELEV),
                      Caption("CLTNUM=", a.CLTNUM),        Caption("CLTDIFF=", a.CLTDIFF),
                      ReadOnly(Colour("KRAYS=", c.KRAYS)), ReadOnly(Colour("KARCS=", c.KARCS))}},
        {"[Filters]",
         {Real("Freq1=", b.Freq1, 10, 6), Real("Freq2=", b.Freq2, 10, 6), Real("Freq3=", b.Freq3, 10, 6),
          Real("Freq4=", b.Freq4, 10, 6), Real("Freq5=", b.Freq5, 10, 6), Real("Freq6=", b.Freq6, 10, 6),
          Real("Freq7=", b.Freq7, 10, 6), Real("Freq8=", b.Freq8, 10, 6), Real("FSmooth=", b.FSmooth, 10, 6),
          Logical("LBlueToRed=", fill.LBlueToRed), Pair("Velocity=", fk.Velocity, 10, 1),
          Pair("Widths=", fk.Widths, 10, 2), Pair("Enhance=", fk.Enhance, 10, 6),
          Real("VSmooth=", fk.VSmooth, 10, 6), Real("ArcAng=", fill.ArcAng, 6, 1),
          Real("FillThick=", fill.FillThick, 6, 1), Integer("ILight=", fill.ILight, 4),
          Integer("ISatur=", fill.ISatur, 4)}},
        {"[GRM Parameters]",
         {Real("DAFIT=", g.DAFIT, 10, 6), Real("TIFIT=", g.TIFIT, 10, 6), Real("VAFIT=", g.VAFIT, 10, 6),
          Real("VELMAX=", g.VELMAX, 10, 1), Real("PLOTTIME=", g.PLOTTIME, 10, 6),
          Integer("MINDA=", g.MINDA, 2), Integer("MINTI=", g.MINTI, 2), Integer("MINVA=", g.MINVA, 2),
          Logical("LPLOT=", g.LPLOT), Logical("LIGNV=", g.LIGNV), Logical("LWAIT=", g.LWAIT),
          Integer("ISHIFT=", g.ISHIFT, 2), Logical("LAUTOCALC=", v.LAUTOCALC)}},
        {"[Data Input]",
         {Integer("XTopo Column=", ic.xTopoColumn, 2), Integer("ZTopo Column=", ic.zTopoColumn, 2),
          Integer("NTopo Column=", ic.nTopoColumn, 2), Integer("ETopo Column=", ic.eTopoColumn, 2),
          Integer("Format Column=", ic.formatColumn, 2), Integer("Shot Column=", ic.shotColumn, 2),
          Integer("Pos Column=", ic.posColumn, 2), Integer("GP Column=", ic.gpColumn, 2),
          Integer("Time Column=", ic.timeColumn, 2), Logical("LExclude=", ic.LExclude),
          Real("TBefore=", gp.TBefore, 10, 6), Real("TAfter=", gp.TAfter, 10, 6),
          Integer("IGuidePick=", gp.IGuidePick, 2), Logical("LClearBreaks=", gp.LClearBreaks),
          Logical("LOtherTT=", v.LOtherTT), Integer("IGSPACE= ", s.modelEstimation.IGSPACE, 5)}},
    };
}
