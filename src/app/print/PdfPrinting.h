#pragma once

class QPdfDocument;
class QPrinter;

// Prints pages fromPage..toPage (0-based, inclusive) of the document on the printer at the
// printer's resolution, each page as large as the paper allows. Returns false when the
// printer cannot be started.
bool printPdf(QPdfDocument& document, QPrinter& printer, int fromPage, int toPage);
