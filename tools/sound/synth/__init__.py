"""A small synthesiser: instruments, a notation for them, and a mixing desk."""
