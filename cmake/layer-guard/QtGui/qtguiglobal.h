#error "src/core is headless: GUI headers are not allowed here (move this code to src/gui or src/platform)"
