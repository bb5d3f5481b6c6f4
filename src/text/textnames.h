// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The names of the text-table entries that the code reads, grouped by the
// window or page that shows them. The value of a name is its entry number in
// the table (alltext_data.cpp); the numbers appear nowhere else. A page that
// comes to read entries adds a group of its own here.
enum class Txt : int {
    // Main window (CalcForm): title, page captions, menu items.
    ProgramName = 0,
    VectorPageCaption = 1,
    GeometryPageCaption = 19,
    MatrixPageCaption = 29, // also the matrix page of the options dialog
    CoordPageCaption = 30,
    ComplexPageCaption = 31,
    RatesItem = 40, // also the caption of the currency window
    FileMenu = 45,
    SaveItem = 46,
    PrintItem = 49,
    PrinterSetupItem = 51,
    ExitItem = 53,
    OptionsItem = 54,
    InfoItem = 55,
    ToolsMenu = 56,

    // Shared by the calculator pages.
    Calculate = 18, // the calculate buttons

    // Vector page: hints.
    MemoryCountHint = 61,
    AutoCopyHint = 62,
    ScaleHint = 64,
    ClearHint = 67,
    CopyHint = 68,
    MemoryClearHint = 69,
    MemoryStoreHint = 70,
    MemoryAddHint = 71,
    PlusHint = 740, // the hints of the other operation tool buttons
    MinusHint = 741,
    DotHint = 742,
    MulCompHint = 743,
    CrossHint = 744,
    TripleHint = 745,
    AngleBetweenHint = 746,
    LengthHint = 747,
    UnitVectorHint = 748,
    DivideHint = 749,

    // Coordinate page: the three buttons with their hints, the convention items.
    SphericalButton = 37,
    CartesianButton = 38,
    CylindricalButton = 39,
    CartesianHint = 60,
    SphericalHint = 72,
    CylindricalHint = 73,
    ThetaFromZAxis = 94,
    ThetaFromXYPlane = 95,

    // Geometry page: form radio groups, type selectors, quantity selectors.
    ParameterForm = 80,
    PointForm = 81,
    NormalForm = 82,
    CoordinateForm = 83,
    PointItem = 84, // items of the type selectors; the same words as PointName ...
    LineItem = 85,
    PlaneItem = 86,
    SphereItem = 87,
    Radius1 = 362, // items of the quantity selector of sphere 1
    Volume1 = 368,
    Surface1 = 369,
    Radius2 = 365, // ... and of sphere 2
    Volume2 = 370,
    Surface2 = 371,
    PointName = 381, // the object a type selector's text names
    LineName = 382,
    PlaneName = 383,
    SphereName = 384,

    // Geometry report, with the messages of degenerate objects.
    SphereLetter = 401,
    Midpoint = 432,
    LineThroughP1P2 = 433,
    LiesOn = 438,
    FootPoint = 439,
    Perpendicular = 440,
    PerpendicularLine = 441,
    TriangleArea = 443,
    OrE = 451,
    SameSideAsOrigin = 453,
    OtherSideThanOrigin = 454,
    NormalVector = 455,
    FootOfPerpendicular = 456,
    LinesParallel = 464,
    IntersectionPoint = 468,
    IntersectionAngle = 469,
    LinesSkew = 476,
    Distance = 477,
    NearestOnG1 = 478,
    NearestOnG2 = 479,
    LinePlaneParallel = 487,
    ReflectedAt = 492,
    PlanesParallel = 498,
    PlaneAndSphere = 499,
    TwoSpheres = 500,
    LiesCentredInside = 501,
    LiesInside = 502,
    IntersectionLine = 503,
    SphereVolumes = 504,
    SphereSurfaces = 505,
    SurfaceLetter = 506,
    SphereVolume = 507,
    SphereSurface = 508,
    PointIsCentre = 509,
    PointOnSphere = 510,
    PointInsideSphere = 511,
    PointOutsideSphere = 512,
    DistanceToSurface = 513,
    DistanceToCentre = 514,
    LineThroughCentre = 521,
    LineTouchesSphereAt = 524,
    LineMissesSphere = 525,
    NearestOnLine = 526,
    NearestOnSphere = 527,
    IntersectionPoints = 528,
    TouchAt = 529,
    DoNotIntersect = 530,
    PlaneHalvesSphere = 540,
    IntersectionCircle = 541,
    Touches = 542,
    IntersectionArea = 544,
    Cap1Volume = 545,
    Cap1Surface = 546,
    Cap2Volume = 548,
    Cap2Surface = 549,
    WithoutIntersectionArea = 550,
    FromInsideAt = 551,
    NotALine = 598,
    NotASphere = 599,
    NotAPlane = 605,
    // Our own ends of the message of a plane that is none; '%s' the digit.
    PlaneDirectionsParallel = 606, // after NotAPlane: b and c are parallel
    PlanePointsCollinear = 607,    // after NotAPlane: the three points lie on one line

    // Matrix report.
    IsRotationMatrix = 89,
    Trace = 90,
    IsUnitMatrix = 91,
    NotInvertible = 92,
    IsOrthogonal = 96,
    IsSymmetric = 98,
    CharPolynomial = 99, // the head of the polynomial line
    // Our own line after a result that went through the determinant when
    // rounding may have spoilt it; '%s' the matrix's name.
    DetUncertain = 790,

    // Options dialog (OptionsForm).
    OptionsTitle = 300,
    NumberFormatPage = 301,
    OutputFormatLabel = 302,
    PrecisionLabel = 303,
    ExponentDigitsLabel = 304,
    DecimalsLabel = 305,
    DefaultButton = 306,
    GeometryOptionsPage = 307,
    AddInfoNote = 308,
    ClearOption = 309, // also the matrix page's
    SeparatorOption = 310,
    InputOption = 311,
    MirrorOption = 312,
    DistanceOption = 313,
    AddInfoOption = 314,
    IntersectionOption = 315,
    LanguagePage = 316,
    CancelButton = 317,
    GeneralFormat = 319, // the four format names, in format order
    ScientificFormat = 320,
    FixedFormat = 321,
    NumberFormat = 322,
    LanguageName = 323, // the current language's own name

    // First-start language dialog (LanguageForm): its prompt, shown in
    // every language at once.
    LanguagePrompt = 324,

    // The angle unit: the options dialog's radio group (title, items in
    // unit order) and the main window's status label (its texts, its hint).
    AngleUnitGroup = 780,
    RadiansItem = 781,
    DegreesItem = 782,
    RadiansLabel = 783,
    DegreesLabel = 784,
    AngleUnitHint = 785,

    // The exact values: the options dialog's check box, the main window's
    // status label (the same in every language) and its hint, and our own
    // line after a calculation whose exact values would decide otherwise
    // than its decimals (in a report, or in the status bar).
    ExactValuesOption = 791,
    ExactLabel = 792,
    ExactLabelHint = 793,
    ExactRoundingNote = 794,

    // Currency window (RatesForm): captions and the names of the currencies.
    RatesHeading = 41,
    RatesFactorLabel = 42,
    RatesClose = 88,
    DemName = 150,
    FrfName = 152,
    BefName = 154,
    LufName = 156,
    NlgName = 158,
    EspName = 160,
    PteName = 162,
    ItlName = 164,
    AtsName = 166,
    IepName = 168,
    FimName = 170,
    EurName = 172,

    // About box (AboutBox): its title and credit line, the invitation to
    // type a year, the memory line, the month names (January + month - 1,
    // also of every date, text/datetext.h) and the two Easter prefixes.
    AboutTitle = 57,
    AboutCredit = 58,
    EasterIdea = 2,
    EasterAskYear = 3,
    EasterPressEnter = 4,
    MemoryLabel = 5,
    January = 6,
    February = 7,
    March = 8,
    April = 9,
    May = 10,
    June = 11,
    July = 12,
    August = 13,
    September = 14,
    October = 15,
    November = 16,
    December = 17,
    EasterWasOn = 385,
    EasterIsOn = 386,

    // 3-D view of the geometry page (ViewForm): the menu item, the window,
    // the legend's words for the results (the objects take PointName ...
    // SphereName), the buttons and notes.
    ViewTitle = 760, // PLE_View_Item and the window's title
    ViewIntersectionPoint = 761,
    ViewIntersectionLine = 762,
    ViewIntersectionCircle = 763,
    ViewTouchingPoint = 764,
    ViewFootPoint = 765,
    ViewPerpendicular = 766,
    ViewCommonPerpendicular = 767,
    ViewNearestPoint = 768,
    ViewMirrorImage = 769,
    ViewResetButton = 770,
    ViewSaveButton = 771,
    ViewCanvasHint = 772, // how to turn, zoom and reset the picture
    ViewUnreadable = 773, // a pending edit cannot be read

    // The save dialog: the file name it proposes for each page's text and
    // for the 3-D view's picture, and its file type filters (Qt's form:
    // "label (patterns)").
    SaveNameGeometry = 850,
    SaveNameVectorMemory = 851,
    SaveNameMatrices = 852,
    SaveNameView = 853,
    TextFilesFilter = 854,
    AllFilesFilter = 855,
    PngFilesFilter = 856,
    SvgFilesFilter = 857,

    // Printing (PagePrinter): the preview's menu item and window, the
    // progress dialog of a long job.
    PrintPreviewItem = 860,
    PrintProgressLabel = 861,

    // The history kept between runs: the options dialog's tab of its own,
    // its check box and the note naming the file.
    HistoryPage = 862,
    KeepHistoryOption = 863,
    HistoryNote = 864,

    // The main window's Edit menu, and the entry that the number fields'
    // context menus add (a vector, matrix or complex number copied whole).
    EditMenu = 870,
    UndoItem = 871,
    CopyInFullItem = 872,

    // Error messages, by ErrorId (text/errortext.h); entries 800 to 849 are
    // kept for them. The German entries are the patterns of core/error.h,
    // core/parser.h and pages/vectorpage.h, each '%s' filled in the same order.
    MsgInvalidOp = 800,
    MsgDivByZero = 801,
    MsgOverflow = 802,
    MsgNotAFloat = 803,
    MsgNotAnInteger = 804,
    MsgNotADate = 805,
    MsgCannotWrite = 806,
    MsgFileNotFound = 807,
    MsgPrinterError = 808,
    MsgEmptyFormula = 810,
    MsgNotAFormula = 811,
    MsgMissingOperand = 812,
    MsgEmptyParentheses = 813,
    MsgMissingArgument = 814,
    MsgUnbalanced = 815,
    MsgUnknownFunction = 816, // first '%s' the call, second the name
    MsgHashSign = 817,
    MsgTooLong = 818,
    MsgTooDeep = 819,
    MsgStackFull = 820,
    MsgBadCode = 821,
    MsgMisplacedDegree = 822,
    MsgVectorMemoryFull = 830,
    MsgNoGuideViewer = 831,
    MsgNoAddressViewer = 832,
};
