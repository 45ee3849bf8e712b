#pragma once
// Inside the platform layer only: the paint device of a print job.

#include <QPrinter>
#include <memory>

// A new printer device set up with the current printer, its paper, orientation, copies and
// output file, in device resolution. The drawing layer begins the document on it (a painter's
// begin), calls newPage for each further page and ends the document; the caller keeps it alive
// until then.
std::shared_ptr<QPrinter> Vcl_NewPrinterDevice();
