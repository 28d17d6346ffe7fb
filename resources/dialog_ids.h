// The ids of the program's dialogs and of their fields. Scripts and the resource tables
// address them by these numbers, so a value never changes; a name may.
#pragma once

// Dialogs, named after their captions.
enum DialogId : int {
    // Values start at 101 and skip many numbers. A new dialog needs a value that is absent both
    // here and from ShownDialogId.
    kDlgTracePlotting = 101,
    // The picking-method pages (103, 104, 105, 109) and their training dialogs (107, 111, 119,
    // 120) do not form a run, so one page's id cannot be reached from another's by adding a step.
    kDlgSimplePickPage = 103,
    kDlgHatherlyPage = 104,
    kDlgBoxPickPage = 105,
    kDlgAutomaticPicking = 106,
    kDlgSimplePickTraining = 107,
    kDlgSimplePickTrainingProgress = 108,
    kDlgWaveletPage = 109,
    kDlgHatherlyPickTraining = 111,
    kDlgAbout = 114,
    kDlgShotHeaderEditor = 116,
    kDlgGetRealNumber = 118,
    kDlgBoxPickTraining = 119,
    kDlgWaveletPickTraining = 120,
    kDlgFileOverwriteWarning = 122,
    kDlgUserDefinedTraceImport = 123,
    kDlgSegyOutput = 124,
    kDlgNonCompliantSegyInput = 125,
    kDlgRawShotHeader = 126,
    kDlgTraceFileProgress = 127,
    kDlgSeg2Output = 128,
    kDlgBreakPickExportFormat = 129,
    kDlgTraceFileMerge = 130,
    // 131 to 133 are the filter dialogs. The progress window 131 comes from the same builder as
    // the f-k filter 133, while 132 has a builder of its own.
    kDlgFourierTransformProgress = 131,
    kDlgBandpassFrequencies = 132,
    kDlgFkFilter = 133,
    kDlgAsciiTimeColumns = 134,
    kDlgAsciiImportProgress = 135,
    kDlgGetInteger = 136,
    kDlgFileImportProgress = 137,
    kDlgNmoCorrection = 138,
    kDlgCreateSpreadWizard = 139,
    kDlgRefractionVelocityEditor = 145,
    kDlgSplitLayer = 147,
    kDlgModelEstimation = 148,
    kDlgResampleLayers = 149,
    kDlgEstimatingLayerAssignments = 150,
    kDlgInversionParameters = 151,
    kDlgInversionProgress = 152,
    // 153, 155, 194 and 204 are all built by the GRM parameters builder. 155 and 194 hold the same
    // settings, and 194 adds the Available ranges.
    kDlgVelocitySegmentFittingErrors = 153,
    kDlgDeleteLayer = 154,
    kDlgGrmInterpretation = 155,
    kDlgAddLayer = 156,
    kDlgRefractionLayerParameters = 157,
    // Both come from the depth-section builder; 161 holds only the station grid.
    kDlgDepthSectionGeneration = 160,
    kDlgTimeDepthEditor = 161,
    kDlgGeophoneLayout = 163,
    kDlgTravelTimeEditor = 165,
    kDlgFlatFileColumns = 167,
    kDlgXyzSectionOutput = 169,
    // The axis pages are 170 to 174, with the velocity page apart at 184.
    kDlgTimeDepthAxisPage = 170,
    kDlgStationAxisPage = 171,
    kDlgTravelTimeAxisPage = 172,
    kDlgDepthAxisPage = 173,
    kDlgElevationAxisPage = 174,
    kDlgViewTravelTimeDepth = 175,
    kDlgViewTravelTimeElevation = 176,
    kDlgViewTravelTimeTimeDepth = 179,
    kDlgViewVelocityElevation = 180,
    kDlgPrintSelection = 181,
    kDlgConfirmation = 182,
    kDlgViewVelocityTimeDepth = 183,
    kDlgVelocityAxisPage = 184,
    kDlgViewVelocityDepth = 185,
    kDlgSaveChanges = 186,
    kDlgPickExportDeadTraces = 187,
    kDlgXyzTiePointDirection = 188,
    kDlgLayerVelocities = 191,
    kDlgXYAnalysis = 192,
    kDlgXyzTiePoints = 193,
    kDlgGrmInterpretationWithRanges = 194,
    kDlgGrmViewProperties = 195,
    kDlgAsciiFileParameters = 196,
    kDlgShotHeaderStepper = 198,
    kDlgLayerAssignmentEditor = 200,
    kDlgGetString = 201,
    kDlgShotKeyHint = 203,
    kDlgVelocityAnalysisOptions = 204,
    kDlgGuidedPick = 205,
    kDlgSurveyPlanning = 207,
    kDlgBoreholeColumns = 209,
    kDlgTopographyNorthingEasting = 211,
    kDlgModelVerticesHint = 212,
    kDlgEditSurveyPlan = 214,
    kDlgKeyHint = 215,
    kDlgAsciiFileCreation = 217,
    kDlgOutOfOrderDuplicates = 218,
    kDlgTopography = 220,
    kDlgInputFileOrder = 221,
    // 222 is also kDlgKeyHintShown. The two belong to different enums, so a bare int 222 could
    // mean either.
    kDlgNumberOfLayers = 222,
    // 223 is also kDlgShotKeyHintShown, in the same way as 222.
    kDlgTrimParameters = 223,
    kDlgCommonOffsetDirectories = 224,
    kDlgPWaveCancellation = 225,
    kDlgRemoveTraceRange = 227,
    kDlgSampleCountPosition = 230,
    // Dialogs of ours for routines that no command reaches.
    kDlgTracesToPad = 241,
    // Together with 241 these are ours at 242 to 248 and 253; no DialogId uses 249 to 252.
    kDlgTraceWindow = 242,
    kDlgTwoOptions = 243,
    kDlgModeAndFourValues = 244,
    kDlgTwoValues = 245,
    kDlgImageSize = 246,
    kDlgModeAndTwoValues = 247,
    kDlgThreeOptions = 248,
    // 253 is the highest dialog id.
    kDlgPlotColors = 253,
};

// The identifiers two hints are shown under, so that they can stay open beside a dialog of
// their own resource id.
enum ShownDialogId : int {
    // The shown ids take the values of kDlgNumberOfLayers (222) and kDlgTrimParameters (223),
    // while the hints' resource ids are 215 and 203.
    kDlgKeyHintShown = 222,
    kDlgShotKeyHintShown = 223,
};

// Buttons every dialog shares.
enum DialogButton : int {
    // No field id in the families below is under 1001, so these four values never collide with a
    // field.
    kButtonOk = 1,
    kButtonCancel = 2,
    kButtonYes = 6,
    kButtonNo = 7,
};

// Fields, one set per dialog family (the dialogs of one resources/dialog_*.cpp file). Where
// two dialogs of a family give one id different meanings, the id has a name for each.
namespace ProgressField {
enum : int {
    // Ids need to be unique only within a family. 1020 is also RunProgressField::kIteration, and
    // kImportProgress is 1203 here but 1201 in RunProgressField.
    kFileName = 1020,
    kFileProgress = 1021,
    kImportProgress = 1203,
    kImportingFiles = 1213,
};
}

namespace PromptField {
enum : int {
    kRealValue = 1062,
    kPrompt = 1117,
    kStringValue = 1136,
    // PromptField::kFileName is 1162, not the 1020 of ProgressField or the 1093 of
    // FindShotRecordsField. Because the builders pull names in with using namespace, the namespace
    // decides which value a name means.
    kFileName = 1162,
    kYesToAll = 1163,
    kIntegerValue = 1167,
    kTraceIncrement = 1234,
    kLastTraceToRemove = 1235,
    kFirstTraceToRemove = 1236,
    kNumberToRemove = 1240,
    // Fields of ours: the pad and trace-window prompts.
    kNumberToPad = 1431,
    kTracesAfterPadding = 1432,
    kFirstTraceInWindow = 1433,
    kLastTraceInWindow = 1434,
    kWindowSamples = 1435,
    kWindowTimeMs = 1436,
};
}

namespace ModelField {
enum : int {
    kVelocityGrid = 1002,
    // 1002 carries three names. Renaming one changes nothing at run time, but changing the value
    // moves all three.
    kRefractorVelocityGrid = 1002,
    kNumberOfLayers = 1002,
    kDepthGrid = 1004,
    // 1004 likewise serves both kDepthGrid and kTopographyFollowing.
    kTopographyFollowing = 1004,
    kGeophonesPerNode = 1008,
    kLayerToDelete = 1010,
    kResampleTo = 1011,
    kVelocity = 1013,
    kThickness = 1014,
    kLayerToSplit = 1016,
    kMaximumNumberOfIterations = 1021,
    kStopWhenErrorIs = 1022,
    kStopWhenErrorFallsBelow = 1024,
    // kMeters and kFeet match ImportExportField's 1127 and 1128.
    kMeters = 1127,
    kFeet = 1128,
    kLayer = 1216,
    kSurfaceVelocity = 1217,
    kSmallest = 1338,
    kMostCommon = 1340,
    kLargest = 1341,
};
}

namespace FindShotRecordsField {
enum : int {
    kFileName = 1093,
    kUseThisPathForAllFiles = 1221,
    kUseNewPathForThisFileOnly = 1379,
    kBrowse = 1380,
    kCurrentPathForShot = 1381,
    kNewPath = 1382,
};
}

namespace ImportColumnField {
enum : int {
    kFilePreview = 1043,
    kStartReadingAtRow = 1046,
    kStartRow = 1047,
    kStopReadingAtRow = 1048,
    kStopRow = 1049,
    kColumnForShotId = 1194,
    // 1194 serves as both the shot-id column and the well-id-number column.
    kColumnForWellIdNumber = 1194,
    kColumnForShotStation = 1195,
    kColumnForGeophoneStation = 1198,
    kColumnForTravelTime = 1199,
    kMask = 1200,
    kExclude = 1202,
    kColumnForTopography = 1239,
    kColumnForInline = 1240,
    kMillisec = 1314,
    kSeconds = 1315,
    kColumnForEasting = 1334,
    kColumnForNorthing = 1335,
    kColumnForProfileDistance = 1354,
    kColumnForDepthToBedrock = 1355,
};
}

namespace TravelTimeExportField {
enum : int {
    // Same values as ImportColumnField's kMillisec and kSeconds.
    kMillisec = 1314,
    kSeconds = 1315,
    kAndAfterDistance = 1377,
    kTrimGeophonesBeforeDistance = 1378,
};
}

namespace RunProgressField {
enum : int {
    kStatusLine = 1017, // the inversion's phase
    kInversionProgress = 1018,
    kRmsErrorMs = 1019,
    kIteration = 1020,
    kAverageError = 1026,
    kBestSoFar = 1027,
    kAssignmentProgress = 1051,
    kImportProgress = 1201,
};
}

namespace XYAnalysisField {
enum : int {
    // 1216 is also ModelField::kLayer and GeophoneLayoutField::kEndOfSpread; the value is unique
    // only inside this family.
    kXYValue = 1216,
    kXYRange = 1293,
    kSeparation = 1294,
    kNormalizedXYValue = 1301,
    kValueXYValue = 1302,
    kValueXYRange = 1303,
    kNormalizedXYRange = 1304,
    kNormalizedSeparation = 1305,
};
}

namespace PrintSelectionField {
enum : int {
    kPrintDataListing = 1051,
    kPrintGraphic = 1058,
    kPrintGrmTimeDepths = 1280,
    kPrintGrmDepths = 1281,
    kPrintRefractionShotParameters = 1283,
    kPrintTimeInterceptDepths = 1284,
    kPrintTimeInterceptTimeDepths = 1285,
};
}

namespace TracePlotField {
enum : int {
    kPlotVertical = 1001,
    kVariableAreaFill = 1002,
    kPlotFirstBreaks = 1003,
    kGlobalMax = 1004,
    kTraceMax = 1005,
    kAgcEachTrace = 1006,
    kNoTimingLines = 1009,
    kAtMajorDivisions = 1010,
    kAtMinorDivisions = 1011,
    kTraceWidth = 1015,
    kTraceClip = 1016,
    kAgcWindowLength = 1017,
    kByTraceNumber = 1023,
    kAtGeophonePosition = 1024,
    kScaleFactorForFillPixel = 1161,
    kZeroTime = 1204,
    kVelocity = 1205,
    kDepth = 1206,
    // kAllTraces shares 1221 with FindShotRecordsField::kUseThisPathForAllFiles and
    // GrmParameterField::kRefractedUsed.
    kAllTraces = 1221,
    kTraces = 1222,
    kFirstPlottedTrace = 1223,
    kLastPlottedTrace = 1224,
    kUseGlobalMaxOf = 1225,
    kGlobalMaxValue = 1226,
};
}

namespace AutoPickField {
enum : int {
    kTrainingProgress = 1021,
    kMinimumIncreaseInAmplitudePercent = 1025,
    kMaximumThresholdForSpikePercent = 1026,
    kWidthOfPulseMsec = 1027,
    kNoiseAsAPercentageOfTraceMax = 1028,
    kPeriodMin = 1029,
    kPeriodMax = 1030,
    kThresholdIs = 1031,
    kMaximimNumberOfMaximaToEvaluate = 1032,
    kUsingSteps = 1033,
    kUsePower = 1034,
    kUseAverageForThreshold = 1035,
    kMethodTabs = 1036,
    kRepickNow = 1037,
    kPercentOfAverage = 1038,
    kToleranceIs = 1039,
    kMovePick = 1040,
    // Each tuned setting has consecutive Starting, Ending and Increment ids. For example, 1041,
    // 1042 and 1043 belong to the minimum amplitude increase, whose single value is 1025.
    kStartingMinimumIncreaseInAmplitudePercent = 1041,
    kEndingMinimumIncreaseInAmplitudePercent = 1042,
    kIncrementMinimumIncreaseInAmplitudePercent = 1043,
    kStartingMaximumThresholdForSpikePercent = 1044,
    kEndingMaximumThresholdForSpikePercent = 1045,
    kIncrementMaximumThresholdForSpikePercent = 1046,
    kStartingWidthOfPulseMsec = 1047,
    kEndingWidthOfPulseMsec = 1048,
    kIncrementWidthOfPulseMsec = 1049,
    kBestFittingError = 1050,
    kMinimumIncreasePercentBestValues = 1051,
    kSpikeThresholdPercentBestValues = 1052,
    kPulseWidthMsBestValues = 1053,
    kMinimumIncreasePercentValuesUnderTest = 1054,
    kSpikeThresholdPercentValuesUnderTest = 1055,
    kPulseWidthMsValuesUnderTest = 1056,
    kFittingError = 1057,
    kDoNotAcceptEventsWithAmplitudeLessThan = 1059,
    kLaterPicksMustBeAtLeast = 1060,
    kSidelobeDifferencesCannotBeLargerThan = 1061,
    kStartingNoiseAsAPercentageOfTraceMax = 1066,
    kEndingNoiseAsAPercentageOfTraceMax = 1067,
    kIncrementNoiseAsAPercentageOfTraceMax = 1068,
    kNumberOfPicksInTrainingSession = 1146,
    kStartingMinimumAmplitude = 1147,
    kEndingMinimumAmplitude = 1148,
    kIncrementMinimumAmplitude = 1149,
    kStartingLaterPickIncrease = 1150,
    kEndingLaterPickIncrease = 1151,
    kIncrementLaterPickIncrease = 1152,
    kStartingSidelobeDifference = 1153,
    kEndingSidelobeDifference = 1154,
    kIncrementSidelobeDifference = 1155,
    // The period, step, maxima, threshold, tolerance and move-pick triples run from 1401 to 1424,
    // after the 1147 to 1155 block.
    kStartingMinimumPeriod = 1401,
    kEndingMinimumPeriod = 1402,
    kIncrementMinimumPeriod = 1403,
    kStartingMaximumPeriod = 1404,
    kEndingMaximumPeriod = 1405,
    kIncrementMaximumPeriod = 1406,
    kStartingUsingHowManySteps = 1407,
    kEndingUsingHowManySteps = 1408,
    kIncrementUsingHowManySteps = 1409,
    kStartingMaximimNumberOfMaximaToEvaluate = 1410,
    kEndingMaximimNumberOfMaximaToEvaluate = 1411,
    kIncrementMaximimNumberOfMaximaToEvaluate = 1412,
    kStartingPercentOfAverageForThreshold = 1413,
    kEndingPercentOfAverageForThreshold = 1414,
    kIncrementPercentOfAverageForThreshold = 1415,
    kStartingPercentOfMaximumForThreshold = 1416,
    kEndingPercentOfMaximumForThreshold = 1417,
    kIncrementPercentOfMaximumForThreshold = 1418,
    kStartingToleranceInMilliseconds = 1419,
    kEndingToleranceInMilliseconds = 1420,
    kIncrementToleranceInMilliseconds = 1421,
    kStartingMovePickNumberOfCycles = 1422,
    kEndingMovePickNumberOfCycles = 1423,
    kIncrementMovePickNumberOfCycles = 1424,
    // UsePower and UseAverageForThreshold have only Starting and Ending ids (1425 to 1428) and no
    // increment.
    kStartingUsePower = 1425,
    kEndingUsePower = 1426,
    kStartingUseAverageForThreshold = 1427,
    kEndingUseAverageForThreshold = 1428,
};
}

namespace ShotHeaderField {
enum : int {
    kSampleIntervalMs = 1099,
    kDelayTimeMs = 1100,
    kUpholeTimeMs = 1101,
    kShotNumber = 1102,
    kShotPositionInline = 1103,
    kShotElevation = 1104,
    kTraceCount = 1105,
    // kTraceCount and kNumberOfTraces are one id, 1105.
    kNumberOfTraces = 1105,
    kSamplesPerTrace = 1106,
    kTraceGrid = 1107,
    kShotDepth = 1111,
    kOpenGeometry = 1112,
    kSaveGeometry = 1113,
    kSaveGeometryAs = 1114,
    kAddTo = 1115,
    kMultiplyBy = 1116,
    // kFloat32, kInteger32 and kInteger16 (1169 to 1171) match TraceOutputField's values.
    // kStartReadingWithTrace, however, is 1181 here and 1168 there.
    kFloat32 = 1169,
    kInteger32 = 1170,
    kInteger16 = 1171,
    kStartReadingWithTrace = 1181,
    kShotPositionOffline = 1208,
    kCreateGeometry = 1209,
    kAuxTraces = 1227,
    kClearOffline = 1292,
    kFlipGeometry = 1359,
};
}

namespace GeophoneLayoutField {
enum : int {
    // 1210 to 1220 follow the dialog's control order only loosely. The constant-spacing caption,
    // 1220, comes last even though it stands before the spacing field 1213.
    kConstantSpacingLayout = 1210,
    kSymmetricTaperedSpread = 1211,
    kAsymmetricTaperedSpread = 1212,
    kConstantSpacing = 1213,
    kSpacingGrid = 1214,
    kBeginningOfSpread = 1215,
    kEndOfSpread = 1216,
    kLastSpacingRepeatedAsNeeded = 1217,
    kAzimuthCaption = 1218,
    kAzimuth = 1219,
    kConstantSpacingCaption = 1220,
};
}

namespace TraceOutputField {
enum : int {
    kFileHeaderBytesToSkip = 1164,
    kTraceHeaderBytesToSkip = 1165,
    kNumberOfTracesToRead = 1166,
    kNumberOfSamplesInEachTrace = 1167,
    kStartReadingWithTrace = 1168,
    kFloat32 = 1169,
    kInteger32 = 1170,
    kInteger16 = 1171,
    kInteger8 = 1172,
    kEbcdic = 1173,
    kLsbFirst = 1174,
    // Byte order has two names for each id (1174 and 1175); the bit-order ids 1183 and 1184 are
    // separate.
    kLeastSignificantByteFirst = 1174,
    kMsbFirst = 1175,
    kMostSignificantByteFirst = 1175,
    kFirstTraceReadIsAtPosition = 1176,
    kTracePositionIncrementsBy = 1177,
    kAscii = 1178,
    kReadTextHeader = 1179,
    kReadBinaryHeader = 1180,
    kUseTraceHeaders = 1182,
    kLeastSignificantBitFirst = 1183,
    kMostSignificantBitFirst = 1184,
    kSeg2StandardFormat = 1188,
    kSegyStandardFormat = 1189,
    kOutputFileName = 1190,
    kNameFromTraceNumbers = 1191,
    kBrowse = 1192,
    kShiftDataToRemoveDelayTime = 1193,
    kNoBlankNames = 1261,
    kZeroFilledNames = 1262,
    kBlankFilledNames = 1263,
    kDoNotLabelColumns = 1264,
    kFirstColumnShowsTimeValues = 1265,
    kFirstRowShowsPositionValues = 1266,
};
}

namespace BandpassField {
enum : int {
    // Band 2's ids are band 1's plus four, for example kLowCutFromBand2 = 1025 + 4 = 1029.
    kLowCutFromBand1 = 1025,
    kLowCutToBand1 = 1026,
    kHighCutFromBand1 = 1027,
    kHighCutToBand1 = 1028,
    kLowCutFromBand2 = 1029,
    kLowCutToBand2 = 1030,
    kHighCutFromBand2 = 1031,
    kHighCutToBand2 = 1032,
};
}

namespace FkField {
enum : int {
    // kSmoothing, 1139, precedes the six filter ids 1140 to 1145. Then come the progress dialog's
    // stage text (1146) and bar (1147).
    kSmoothing = 1139,
    kVelocityUpsloping = 1140,
    kWidthUpsloping = 1141,
    kFactorUpsloping = 1142,
    kVelocityDownsloping = 1143,
    kWidthDownsloping = 1144,
    kFactorDownsloping = 1145,
    kStage = 1146,
    kTransformProgress = 1147,
};
}

namespace ShotHintField {
enum : int {
    kFactorNote = 1023,
    kFactorValue = 1387,
    kFactorSlider = 1388,
    kFactor = 1389,
};
}

namespace GrmParameterField {
enum : int {
    // Three ids carry two names each. 1032, 1035 and 1242 are point counts in the parameter
    // dialogs and segment lengths in the error report.
    kDirectMinLength = 1032,
    kDirectMinPoints = 1032,
    kDirectMaxFit = 1033,
    kRefractedMinLength = 1035,
    kVelocityAnalysisMinPoints = 1035,
    kVelocityAnalysisMaxFit = 1037,
    kDisplaySegmentGraphs = 1039,
    kDisplaySegmentFit = 1040,
    kWaitForUserConfirmation = 1042,
    kDirectMinFitError = 1043,
    kDirectMaxFitError = 1044,
    kDirectAvgFitError = 1045,
    kDirectRmsFitError = 1046,
    kRefractedMinFitError = 1047,
    kRefractedAvgFitError = 1048,
    kRefractedRmsFitError = 1049,
    // Refracted errors run min 1047, avg 1048, rms 1049 and max 1050, unlike the direct order min,
    // max, avg, rms at 1043 to 1046. ErrorColumn takes its ids in label order, so its list, not
    // these numbers, decides the rows.
    kRefractedMaxFitError = 1050,
    kDirectMaxLength = 1052,
    kRefractedMaxLength = 1053,
    kCombineAndShiftFurtherPoints = 1218,
    kCombineAndAveragePoints = 1219,
    kDirectUsed = 1220,
    kRefractedUsed = 1221,
    kDirectDiscarded = 1222,
    kRefractedDiscarded = 1223,
    kInterceptMinLength = 1242,
    kTimeInterceptMinPoints = 1242,
    kTimeInterceptMaxFit = 1243,
    kInterceptMinFitError = 1244,
    kInterceptMaxFitError = 1245,
    kInterceptAvgFitError = 1246,
    kInterceptRmsFitError = 1247,
    kInterceptMaxLength = 1248,
    kInterceptUsed = 1249,
    kInterceptDiscarded = 1250,
    kReviseParameters = 1251,
    // Each To id is its start id plus one. GrmParameters builds the to field as low + 1, so this
    // pairing must stay.
    kDirectArrivalsAvailable = 1308,
    kDirectArrivalsAvailableTo = 1309,
    kTimeInterceptsAvailable = 1310,
    kTimeInterceptsAvailableTo = 1311,
    kVelocityAnalysisAvailable = 1312,
    kVelocityAnalysisAvailableTo = 1313,
    kFullGrmVelocityAnalysis = 1316,
    kPartialGrmAnalysis = 1317,
    kXYValueGrid = 1318,
    kOptimumXYGrmAnalysis = 1319,
    kTimeDelayMethod = 1320,
    kIgnoreFastSegments = 1373,
    kFastSegmentVelocity = 1374,
    kFastSegmentUnit = 1375,
    kInterceptDiscardedHighVelocity = 1376,
};
}

namespace DepthSectionField {
enum : int {
    // 1224 to 1235 and 1255 to 1259 cover the depth-section dialog, with the grid at 1237; 1232
    // and 1236 are unused here.
    kUseNearestSurfaceVelocity = 1224,
    kInterpolateSurfaceVelocity = 1225,
    kLeaveSurfaceVelocityGaps = 1226,
    kUseNearestRefractorVelocity = 1227,
    kInterpolateRefractorVelocity = 1228,
    kUseNearestTimeDepth = 1229,
    kLeaveRefractorVelocityGaps = 1230,
    kInterpolateTimeDepth = 1231,
    kLeaveTimeDepthGaps = 1233,
    kExtrapolateSurfaceVelocity = 1234,
    kExtrapolateRefractorVelocity = 1235,
    kSectionGrid = 1237,
    kVelocityFromLayer = 1255,
    kTimeDepthFromLayer = 1256,
    kDoNotUseSurfaceVelocity = 1257,
    kUseVelocityForLayers = 1258,
    kUseTimeDepthForLayers = 1259,
};
}

namespace TravelTimeField {
enum : int {
    // Every value except the grid's 1238 repeats ShotHeaderField under the same name.
    kUpholeTimeMs = 1101,
    kShotNumber = 1102,
    kShotPositionInline = 1103,
    kShotElevation = 1104,
    kShotDepth = 1111,
    kOpenGeometry = 1112,
    kSaveGeometry = 1113,
    kSaveGeometryAs = 1114,
    kAddTo = 1115,
    kMultiplyBy = 1116,
    kShotPositionOffline = 1208,
    kCreateGeometry = 1209,
    kTimeGrid = 1238,
    // One grid id, 1238, under two names.
    kAssignmentGrid = 1238,
};
}

namespace SurveyPlanField {
enum : int {
    // kGeophoneSpacing is 1213, the same value as GeophoneLayoutField::kConstantSpacing.
    kGeophoneSpacing = 1213,
    kEndShots = 1342,
    kGeophoneCount = 1343,
    kFarShots = 1344,
    kFarShotPairs = 1345,
    kFarShotSpacing = 1346,
    kInteriorShots = 1347,
    kEndShotsReplaceGeophone = 1348,
    kInteriorShotCount = 1349,
    kImportTopography = 1350,
    kFlatTopography = 1351,
};
}

namespace TopographyField {
enum : int {
    kOutOfOrder = 1018,
    kDuplicateValues = 1019,
    kStationGrid = 1368,
    kContinueEditingOutOfOrder = 1369,
    kSortValues = 1370,
    kRemoveDuplicates = 1371,
    kContinueEditingDuplicates = 1372,
};
}

namespace ImportExportField {
enum : int {
    kMeters = 1127,
    kFeet = 1128,
    kProjectName = 1162,
    kTraceDataFormats = 1209,
    kGrmInterpretedResults = 1210,
    // 1210 has two names here, as does 1291 below.
    kSorvelGrmFile = 1210,
    kAsciiFiles1ShotPerFile = 1211,
    kMultipleShotAsciiFile = 1212,
    kDraventhorZtdTraceData = 1213,
    kEastingAndNorthingCoordinates = 1260,
    kStationCoordinates = 1261,
    kLayerVelocities = 1263,
    kRefractorTimeDepths = 1264,
    kRefractorDepths = 1265,
    kRefractorElevations = 1266,
    kProfileDistance = 1288,
    kTieEasting = 1289,
    kTieNorthing = 1290,
    kEndEasting = 1291,
    kProfileDirection = 1291,
    kEndNorthing = 1292,
    kTiePointAndDirection = 1306,
    kBeginningAndEndTiePoints = 1307,
    kModelingResults2D = 1337,
    kUseEmbeddedCoordinates = 1352,
    kTraceDataFromSegyFiles = 1353,
};
}

namespace PickExportField {
enum : int {
    kTraceNumberAndTimeMs = 1185,
    kTracePositionAndTimeMs = 1186,
    kTraceNumberPositionAndTimeMs = 1187,
    kDoNotExportDeadTraces = 1243,
    kExportDeadTracesUsingString = 1244,
    kDeadTraceString = 1245,
    kReverseOrder = 1286,
    kFileGrid = 1304,
    kAlphanumericOrder = 1306,
    kMoveSelectionUp = 1307,
    kMoveSelectionDown = 1308,
    // The sample-count byte ids 1401 to 1404 repeat AutoPickField values; they are unique only
    // within this family.
    kSampleCountFromByteBinary = 1401,
    kSampleCountToByteBinary = 1402,
    kSampleCountFromByteTrace = 1403,
    kSampleCountToByteTrace = 1404,
};
}

// Ids of ours for small forms that no command opens.
namespace SmallFormField {
enum : int {
    // SmallFormField runs from 1441 to 1466 without gaps, above PromptField's own 1431 to 1436.
    kFirstOption = 1441,
    kSecondOption = 1442,
    kThirdOption = 1443,
    kFirstValueOnly = 1444,
    kSecondValueOnly = 1445,
    kThirdAndFourthValues = 1446,
    kFirstValue = 1447,
    kSecondValue = 1448,
    kThirdValue = 1449,
    kFourthValue = 1450,
    kFirstChoice = 1451,
    kSecondChoice = 1452,
    kThirdChoice = 1453,
    kFourthChoice = 1454,
    kFormatBmp = 1455,
    kFormatPcx = 1456,
    kFormatPng = 1457,
    kFormatJpeg = 1458,
    kMonochrome = 1459,
    kSixteenColours = 1460,
    kTwoHundredFiftySixColours = 1461,
    kTrueColour = 1462,
    kAspect4By3 = 1463,
    kAspect16By9 = 1464,
    kImageWidth = 1465,
    kImageHeight = 1466,
};
}

namespace PlotColorField {
enum : int {
    // kColorForAxes, 1130, sits apart from the 1321 to 1326 block and from the later 1336 and 1365
    // to 1367.
    kColorForAxes = 1130,
    kColorForTraces = 1321,
    kColorForBreaks = 1322,
    kColorForElevation = 1323,
    kColorForLabels = 1324,
    kColorForSpectrum = 1325,
    kShotAndLayerColorGrid = 1326,
    kColorForBoreholes = 1336,
    kColorForTraceBackground = 1365,
    kColorForRays = 1366,
    kColorForArcs = 1367,
};
}

namespace GuidedPickField {
enum : int {
    // 1327 to 1333 follow the guided-pick dialog's field order.
    kSimplePick = 1327,
    kHatherlyPick = 1328,
    kBoxPick = 1329,
    kWaveletPick = 1330,
    kFrom = 1331,
    kTo = 1332,
    kClearBreaksBeforePicking = 1333,
};
}

namespace ViewPropertyField {
enum : int {
    // Page 1 has Major below Minor (1081, 1082) and page 2 the reverse (1272, 1271). The In and Cm
    // ids pair up, except page 1's offset (1093, 1099). As a result, no page's ids follow from
    // another's by adding a constant.
    kPage1MajorDivisions = 1081,
    kPage1MinorDivisions = 1082,
    kAxisTabs = 1089,
    kApply = 1090,
    kPage1LabelSizeIn = 1091,
    kPage1LabelSizeCm = 1092,
    kPage1LabelOffsetIn = 1093,
    kPage1LabelOffsetCm = 1099,
    kPage3LabelSizeIn = 1100,
    kPage3LabelSizeCm = 1101,
    kPage3LabelOffsetIn = 1102,
    kPage3LabelOffsetCm = 1103,
    kPage3MajorDivisions = 1112,
    kPage3MinorDivisions = 1113,
    kInches = 1116,
    kCentimetres = 1118,
    kPage1AxisStart = 1140,
    kPage1AxisStep = 1141,
    kFillThicknessPercent = 1241,
    kLineWidth = 1256,
    kPage3AxisStart = 1260,
    kPage3AxisStep = 1261,
    kArcAngleRange = 1262,
    kVelocityColorFillRange = 1267,
    kVelocityColorFillRangeEnd = 1268,
    kPage3AxisLabel = 1269,
    kPage1AxisLabel = 1270,
    kPage2MinorDivisions = 1271,
    kPage2MajorDivisions = 1272,
    kPage2AxisStart = 1273,
    kPage2AxisStep = 1274,
    kPage2AxisLabel = 1275,
    kPage2LabelSizeIn = 1276,
    kPage2LabelSizeCm = 1277,
    kPage2LabelOffsetIn = 1278,
    kPage2LabelOffsetCm = 1279,
    // 1286 is also PickExportField::kReverseOrder.
    kReverseColorSequence = 1286,
};
}

namespace VelocityEditorField {
enum : int {
    // The velocity editor's grid is 1028, the same value as BandpassField::kHighCutToBand1.
    kVelocityGrid = 1028,
};
}
