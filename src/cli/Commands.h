/*
 * Declares the factories that build each command's Command value. The command files define them,
 * and each pairs a name and a help summary with its options and a run function.
 */
#pragma once

struct Command;

// One factory per command file; Commands.cpp lists them for help and dispatch.
Command totalsCommand();
Command dynamicsCommand();
Command statusCommand();
Command archiveCommand();
Command restoreCommand();
Command compactCommand();
Command cleanCommand();
Command sendCommand();
Command receiveCommand();
Command collectCommand();
Command collectedCommand();
Command importJetCommand();
Command correctionListCommand();
Command deleteTableCommand();
Command retitleCommand();
Command farmWorkbookCommand();
Command referenceListCommand();
Command referenceAddCommand();
Command referenceDeleteCommand();
Command importFarmWorkbookCommand();
Command checkCommand();
Command dbInitCommand();
