#error "src/core is headless: widget headers are not allowed here (move this code to src/gui)"
