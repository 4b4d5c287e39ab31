@I Image
DESCRIBE(Ui_ChangeImage, Component) {
    FIELDS(image);
    OPERATIONS(ChangeImage);
}

void Ui_ChangeImage::ChangeImage(const Ref<Sprite>& sprite) {
    image->sprite = sprite;
}
