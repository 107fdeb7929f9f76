in vec4 vShade;
out vec4 fragment;

#ifdef LIT
in vec4 vSunAndGloss;
in vec3 vNormal;
in vec3 vShadow;

uniform highp sampler2DShadow shadowMap;
uniform vec2 shadowStep;  // One texel.
uniform float shadowStrength;
uniform vec3 toSun;
uniform vec3 halfway;  // Between the ways to the sun and to the eye; the same everywhere for an orthographic camera.

float Tap(float x, float y) {
    return texture(shadowMap, vShadow + vec3(vec2(x, y) * shadowStep, 0.0));
}

float Sunlight() {
#ifdef FINE_SHADOWS
    return (Tap(0.0, 0.0) + Tap(1.2, 0.5) + Tap(-0.5, 1.2) + Tap(-1.2, -0.5) + Tap(0.5, -1.2) +
            Tap(1.0, 1.9) + Tap(-1.9, 1.0) + Tap(-1.0, -1.9) + Tap(1.9, -1.0)) / 9.0;
#else
    return (Tap(0.6, 0.25) + Tap(-0.25, 0.6) + Tap(-0.6, -0.25) + Tap(0.25, -0.6)) / 4.0;
#endif
}
#endif

#ifdef TEXTURED
in vec2 vUv;
uniform sampler2D picture;
uniform float blended;
#endif

void main() {
    fragment = vShade;
#ifdef LIT
    vec3 normal = normalize(vNormal);
    float sun = mix(1.0, Sunlight(), shadowStrength);
    float highlight = max(dot(normal, halfway) - 0.86, 0.0) / 0.14;
    fragment.rgb += sun * (vSunAndGloss.rgb * max(dot(normal, toSun), 0.0) + vSunAndGloss.a * highlight * highlight);
#endif
#ifdef TEXTURED
    // On an opaque surface the clear parts of the picture show the plain colour.
    vec4 texel = texture(picture, vUv);
    fragment *= texel + (1.0 - texel.a) * (1.0 - blended);
#endif
}
