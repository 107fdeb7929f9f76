in vec2 vUv;
in vec4 vColor;
out vec4 fragment;

uniform sampler2D picture;

void main() {
    fragment = vColor * texture(picture, vUv);
}
