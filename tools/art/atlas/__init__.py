"""The steps between vector sources and texture pages."""
