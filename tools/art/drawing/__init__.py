"""What the drawing programs under content/art share."""
